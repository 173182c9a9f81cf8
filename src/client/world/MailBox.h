#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

/// The letterbox on the map. It stands where the map's settings say, and is drawn among the items by its height.
class MailBox final : public Component {
    OSTREL_OBJECT(MailBox, Component)
private:
    void OnCreate() override;
};

} // namespace ostrel
