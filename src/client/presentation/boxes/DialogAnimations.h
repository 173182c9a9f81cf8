#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

/// Keeps a box's content unseen, and a blocker over it, for a moment each time that it is shown.
class DialogCanvasGroupAlpha : public Component {
    OSTREL_OBJECT(DialogCanvasGroupAlpha, Component)
private:
    void OnEnable() override { StartRoutine(Reveal()); }
    Routine Reveal();
    void SetHidden(bool hidden);

    /// In scaled time.
    float waitSecends = 0;
    Weak<SceneObject> blocker;
};

/// Slides its rectangle up or down each time that it is shown.
class DialogMaskMoveAnimation : public Component {
    OSTREL_OBJECT(DialogMaskMoveAnimation, Component)
private:
    void OnEnable() override;
    void PlaceAt(float share);

    int startPosition = 0;
    int endPosition = 0;
    float duration = 0;
};

} // namespace ostrel
