#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gamedata/ItemData.h"

namespace ostrel {

/// A tourist's figure, which walks round the enclosures and out again.
class NavHuman final : public Component {
    OSTREL_OBJECT(NavHuman, Component)
public:
    void InitTouristData() {} // TODO(step J)

    Range touristSwitch;
    float walkSpeed = 0;
    Event<> OnDestroyEvent;

private:
    void OnDestroy() override { OnDestroyEvent(); }
};

} // namespace ostrel
