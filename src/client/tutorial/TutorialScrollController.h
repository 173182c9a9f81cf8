#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace ostrel {

/// Scrolls a list to where a step of its stage points, while that stage plays.
class TutorialScrollController final : public Component {
    OSTREL_OBJECT(TutorialScrollController, Component)
public:
    /// Puts the list there at once.
    void Test();

    uint64_t stage = 0;
    Vector3 anchoredPos;
    /// The scrolled rectangle.
    Weak<SceneObject> content;
    /// Back to the top when the stage is not playing.
    bool resetPos = false;
    int skipFrame = 0;

private:
    void OnEnable() override;
    Routine ScrollLater();
    void SetPosition(Vector2 position) const;
};

} // namespace ostrel
