/*
 * Runs a change by handing its step a growing share of the way. Animate adds up time, waits for
 * the delay, then eases the share, and Finish takes the last step and calls the completion. The
 * setters return the tween itself so that calls can be chained.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/SceneObject.h"

namespace ostrel {

Tween::Tween(const Object& target, float seconds, Step step) : target(&target), step(std::move(step)), length(seconds) {
    Wake();
}

Tween& Tween::Run(const Object& target, float seconds, Step step) {
    return *New<Tween>(target, seconds, std::move(step));
}

Tween& Tween::Move(SceneObject& node, Vector3 worldPosition, float seconds) {
    return To(node, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

Tween& Tween::MoveLocal(SceneObject& node, Vector3 localPosition, float seconds) {
    return To(node, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition, seconds);
}

Tween& Tween::Scale(SceneObject& node, Vector2 localScale, float seconds) {
    return To(node, &SceneObject::LocalScale, &SceneObject::SetLocalScale, localScale, seconds);
}

Tween& Tween::MoveAlong(SceneObject& node, List<CubicSegment> segments, float seconds) {
    return Run(node, seconds, [&node, segments, path = std::optional<CubicPath>()](float share) mutable {
        // Built at the first step, so the path begins where the object stands once the delay is
        // over.
        if (!path) {
            path.emplace(node.Position(), segments);
        }
        node.SetPosition(path->PointAt(share));
    });
}

Tween& Tween::After(float delaySeconds) {
    delay = delaySeconds;
    return *this;
}

Tween& Tween::With(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::InRealTime() {
    realTime = true;
    return *this;
}

Tween& Tween::Then(Action completion) {
    onComplete = std::move(completion);
    return *this;
}

void Tween::Finish() {
    if (IsDone()) {
        return;
    }
    // Set before the callbacks run, so that calling Finish from within one of them returns at
    // once.
    done = true;
    step(1);
    std::exchange(onComplete, nullptr)();
}

bool Tween::Animate(float scaledSeconds, float realSeconds) {
    elapsed += realTime ? realSeconds : scaledSeconds;
    // With a delay of 0.2 and a length of 0.4, the share before easing is 0.25 at 0.3 seconds. A
    // length of 0 ends here and never reaches the division below.
    if (elapsed >= delay + length) {
        Finish();
    } else if (elapsed >= delay && !IsDone() &&
               !Guarded(this, [&] { step(Eased(ease, (elapsed - delay) / length)); })) {
        Stop();
    }
    return !IsDone();
}

} // namespace ostrel
