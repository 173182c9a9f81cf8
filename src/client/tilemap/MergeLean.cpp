/*
 * Computes where an item is drawn during a merge preview, one position per Step call. NormalMerge
 * makes it lean, starting over whenever the timer passes the duration; once that state is gone it
 * settles back to MemoryPos, and then Step returns nothing again.
 */
#include "client/tilemap/MergeLean.h"

#include "client/presentation/effects/TileColorEffectManager.h"

namespace ostrel {

namespace {

constexpr float leanDistance = 0.125f;
/// A target that has moved further is another one, and the lean begins again.
constexpr float sameTargetDistance = 0.1f;

} // namespace

std::optional<Vector3> MergeLean::Step(const IEntityData& entity, float duration, float seconds) {
    const bool takesPart = entity.MergeState() == MergeState::NormalMerge;
    if (!takesPart && state == TryMergeState::None) {
        return std::nullopt;
    }
    const TryMergeState wanted = takesPart ? TryMergeState::Resume : TryMergeState::Release;
    if (state != wanted || Distance(entity.MergeTarget(), lastTarget) > sameTargetDistance) {
        // This also gives a fresh start after Stop, since None matches neither wanted state.
        timer = 0;
    }
    state = wanted;
    lastTarget = entity.MergeTarget();
    timer += seconds;
    return takesPart ? Lean(entity, duration) : Settle(entity, duration);
}

Vector3 MergeLean::Lean(const IEntityData& entity, float duration) {
    const float share = TileColorEffectManager::Instance()->lerpCurve.Evaluate(timer / duration);
    if (timer > duration) {
        timer = 0;
    }
    const Vector3 rest = entity.MemoryPos();
    return Lerp(rest, rest + Normalized(entity.MergeTarget() - rest) * leanDistance, share);
}

Vector3 MergeLean::Settle(const IEntityData& entity, float duration) {
    if (timer > duration) {
        Stop();
        return entity.MemoryPos();
    }
    // The blend starts from where the item is drawn now, not from where settling began, so a
    // caller that applies the results sees the gap close faster than linearly.
    return Lerp(entity.WorldPos(), entity.MemoryPos(), timer / duration);
}

} // namespace ostrel
