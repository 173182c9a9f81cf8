#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

/// Sets the frame rate and seeds the generator when it is created.
class GameSettings final : public Component {
    OSTREL_OBJECT(GameSettings, Component)
public:
    static constexpr int FrameRate = 60;

    void Apply();

private:
    void OnCreate() override { Apply(); }
};

} // namespace ostrel
