/*
 * Plays a bounce when the item appears and starts the idle animation from the bounce's completion
 * callback. Either step is skipped if its effect or playable is not found.
 */
#include "client/world/items/PickupTileMapItemModel.h"

#include "client/presentation/effects/TileAnimationEffect.h"
#include "client/presentation/playables/AnimationPlayables.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(PickupTileMapItemModel) {}

void PickupTileMapItemModel::PlaySpawnEffect() {
    if (const Ref<TileAnimationEffect> effect = AnimationEffect()) {
        // Idle hangs on this callback, so without an effect it is not started from here.
        effect->Play(TileEffect::Click, {this, &Self::PlayIdleEffect});
    }
}

void PickupTileMapItemModel::PlayIdleEffect() {
    if (const Ref<AnimationPlayable> idle = RootTransform()->FindInChildren<AnimationPlayable>()) {
        idle->Play();
    }
}

} // namespace ostrel
