/*
 * Each frame this advances the objects that have asked for it, and drops those whose Animate
 * answers false. The awake flag keeps an object from being listed twice. Dropped slots are only
 * set to null while the passes run and removed after both, so the indices stay valid.
 */
#include "engine/animation/AnimationSystem.h"

namespace ostrel {

void Animated::Wake() {
    if (!std::exchange(awake, true)) {
        AnimationSystem::Instance().awake.Add(this);
    }
}

AnimationSystem::AnimationSystem() {
    App().Phase(FramePhase::Animation).Add(this, &AnimationSystem::Run);
}

void AnimationSystem::Run() {
    const FrameTime& time = App().Time();
    const int count = awake.Count();
    Advance(0, count, time.Delta(), std::min(time.UnscaledDelta(), FrameTime::LongestFrame));
    // What those have woken takes its first pose before it is drawn.
    Advance(count, awake.Count(), 0, 0);
    awake.RemoveWhere([](const Ref<Animated>& each) { return !each; });
}

void AnimationSystem::Advance(int first, int end, float scaledSeconds, float realSeconds) {
    for (int i = first; i < end; ++i) {
        // A copy, since Animate may wake others and so grow the list while this one is in use.
        const Ref<Animated> each = awake[i];
        bool goesOn = false;
        Guarded(each.GetObject(), [&] { goesOn = each->Animate(scaledSeconds, realSeconds); });
        if (!goesOn) {
            each->awake = false;
            awake[i] = nullptr;
        }
    }
}

} // namespace ostrel
