/*
 * Tosses an object along a bulging way. DoItemDrop fixes the start, the target and the bulge
 * direction; OnUpdate then advances the timer, and Pose turns the elapsed share into a position
 * and a scale. Once the timer passes the duration, the object gets its full size, lingers briefly
 * and is destroyed, while a particle appears at the target.
 */
#include "client/presentation/effects/ItemDrop.h"

#include "client/tilemap/CustomProjectSettingConfig.h"
#include "engine/core/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/utility/MathUtility.h"

namespace ostrel {

namespace {

/// Covers the frames until the real item stands on the cell.
constexpr float lingerSeconds = 0.1f;

/// At a right angle to the way, on its upper side.
Vector3 BulgeOf(Vector3 way) {
    // A vertical way has no upper side and a zero way no direction to normalize, so both take Up.
    if (way.x == 0) {
        return MathUtility::Up;
    }
    const Vector3 anticlockwise = Normalized(Vector3(-way.y, way.x, 0));
    // A way of (3, 0) turns to (0, 1) and stays; (-3, 0) turns to (0, -1) and is flipped to (0,
    // 1).
    return way.x > 0 ? anticlockwise : -anticlockwise;
}

} // namespace

OSTREL_REFLECT(ItemDrop) {
    OSTREL_FIELDS(moveCurve, heightCurve, scaleCurve, maxHeight, duration, spriteRenderer);
}

void ItemDrop::DoItemDrop(Vector3 target) {
    startPosition = Node().Position();
    targetPosition = target;
    heightDirection = BulgeOf(target - startPosition);
    moving = true;
    timer = 0;
    // Applies the starting scale at once instead of leaving it to the next update.
    Pose(0);
}

void ItemDrop::OnUpdate() {
    if (!moving) {
        return;
    }
    timer += App().Time().Delta();
    Pose(InverseLerp(0, duration, timer));
    if (timer > duration) {
        Land();
    }
}

void ItemDrop::Pose(float share) const {
    const Vector3 onLine = Lerp(startPosition, targetPosition, moveCurve.Evaluate(share));
    Node().SetPosition(onLine + heightDirection * heightCurve.Evaluate(share) * maxHeight);
    Node().SetLocalScale(MathUtility::One2 * Clamp01(scaleCurve.Evaluate(share)));
}

void ItemDrop::Land() {
    moving = false;
    timer = 0;
    Node().SetLocalScale(MathUtility::One2);
    Node().DestroyAfter(lingerSeconds);
    CustomProjectSetting::Config().particleData.entityDropParticle->Instantiate(targetPosition);
}

} // namespace ostrel
