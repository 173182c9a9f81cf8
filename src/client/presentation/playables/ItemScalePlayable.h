#pragma once

#include "client/presentation/playables/IOstrelPlayable.h"
#include "engine/animation/Curve.h"
#include "engine/core/Vector.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace ostrel {

/// Scales its object along a curve, on command or when it is clicked.
class ItemScalePlayable : public Component, public IOstrelPlayable, public IClickHandler {
    OSTREL_OBJECT(ItemScalePlayable, Component)
public:
    OSTREL_NESTED_ENUM(PlayMode, Once = 1, Loop = 2, PingPong = 4);

    /// Starts over when it is running.
    void Play() override;
    void Stop() override { scaleTask.Stop(); }
    void Resume() override { paused = false; }
    void Pause() override { paused = true; }
    void OnPointerClick(PointerEvent&) override;

private:
    void OnEnable() override;
    Routine Scale();
    Routine ScaleOnce(bool reversed);

    /// Over the times 0 to 1, from the first scale of the range at 0 to the second at 1.
    Curve scaleCurve = Curve::Line(0, 1);
    List<Vector2> scaleRange{{1, 1}, {1, 1}};
    float duration = 0.2f;
    PlayMode playMode = PlayMode::Once;
    bool playOnEnable = false;
    bool ignoreInput = false;

    RoutineHandle scaleTask;
    bool paused = false;
};

} // namespace ostrel
