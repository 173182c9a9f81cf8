#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/CubicPath.h"
#include "engine/animation/Ease.h"
#include "engine/scene/Operation.h"

namespace ostrel {

class SceneObject;

/// One change over time, started from code:
///
///     Tween::Move(*icon, goal, 0.4f).After(0.2f).With(Ease::SineOut).Then({this, &Flight::Land});
///
/// It runs in scaled time with `Ease::QuadOut` unless told otherwise, and reads its start value when its delay is
/// over. It outlives the deactivation of its target, and ends without completing when the target is gone.
/// To stop one later, keep a `Weak<Tween>`; a routine can `co_await` a `Ref` to one.
class Tween final : public Operation, public Animated {
public:
    /// Is given the eased share of the change: 0 at the start and exactly 1 at the end.
    using Step = Callback<void(float)>;

    Tween(const Object& target, float seconds, Step step);

    /// `step` is only called while `target` lives, so it may capture that.
    static Tween& Run(const Object& target, float seconds, Step step);

    /// Of any property: `Tween::To(*camera, &Camera::Size, &Camera::SetSize, 5.0f, 0.3f)`.
    template <class Target, class Getter, class Setter, class T>
    static Tween& To(Target& target, Getter get, Setter set, T goal, float seconds) {
        return Run(target, seconds, [&target, get, set, goal, start = std::optional<T>()](float share) mutable {
            if (!start) {
                start = std::invoke(get, target);
            }
            std::invoke(set, target, share == 1 ? goal : LerpUnclamped(*start, goal, share));
        });
    }

    static Tween& Move(SceneObject& node, Vector3 worldPosition, float seconds);
    static Tween& MoveLocal(SceneObject& node, Vector3 localPosition, float seconds);
    static Tween& Scale(SceneObject& node, Vector2 localScale, float seconds);
    /// Through the world from where the object stands, at an even speed before easing.
    static Tween& MoveAlong(SceneObject& node, List<CubicSegment> segments, float seconds);

    Tween& After(float delaySeconds);
    Tween& With(Ease value);
    Tween& InRealTime();
    /// Called once, after the last step.
    Tween& Then(Action completion);

    bool IsDone() const override { return done || !target; }
    /// Leaves things as they are, and does not complete.
    void Stop() { done = true; }
    /// Jumps to the end and completes.
    void Finish();

private:
    bool Animate(float scaledSeconds, float realSeconds) override;

    Weak<const Object> target;
    Step step;
    Action onComplete;
    float length;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::QuadOut;
    bool realTime = false;
    bool done = false;
};

} // namespace ostrel
