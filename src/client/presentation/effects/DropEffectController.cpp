/*
 * Launches item flights from one point to cells of the map and queues a callback for their
 * landing. Both ways to drop go through the same toss, whose flight time sets when the callback
 * falls due. The update then takes due callbacks from the front of the queue.
 */
#include "client/presentation/effects/DropEffectController.h"

#include "client/presentation/effects/IconSprite.h"
#include "client/presentation/effects/ItemDrop.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "engine/core/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

OSTREL_REFLECT(DropEffectController) {
    OSTREL_FIELDS(dropItem, converterName);
}

void DropEffectController::Drop(Vector3 startPosition, const List<Ref<PoolReawrd>>& rewards,
                                const OrderedSet<Vec2PosInt>& positionList, Action completed) {
    // A copy, since each flight uses up the first cell left.
    List<Vec2PosInt> cells = positionList.ToList();
    float duration = 0;
    for (const Ref<PoolReawrd>& reward : rewards) {
        const Row<TileMapItemData> item = GameDataSet::Instance().GetTileMapItemData(reward->ReawardID());
        // A reward without map item data is skipped and takes no cell. With amounts of 2 and 3 but
        // four cells, the second reward gets two flights and its last unit none.
        for (int unit = 0; item && unit < reward->Amount() && !cells.IsEmpty(); ++unit) {
            duration = Toss(startPosition, item->Icon, cells.TakeFirst());
        }
    }
    // If nothing was tossed the duration is still 0, and the callback is queued all the same.
    CompleteAfter(duration, std::move(completed));
}

void DropEffectController::Drop(Vector3 startPosition, const std::string& rewardIcon, Vec2PosInt position,
                                Action completed) {
    CompleteAfter(Toss(startPosition, rewardIcon, position), std::move(completed));
}

float DropEffectController::Toss(Vector3 startPosition, const std::string& icon, Vec2PosInt cell) const {
    const Ref<ItemDrop> drop = dropItem->Instantiate(startPosition)->Find<ItemDrop>();
    drop->DoItemDrop(TileMapGridRoot::Instance()->EntityCellCenter(cell));
    drop->spriteRenderer->SetSprite(IconSprite(icon, converterName));
    return drop->duration;
}

void DropEffectController::CompleteAfter(float seconds, Action completed) {
    actionQueueItems.Add({App().Time().Unscaled() + seconds, std::move(completed)});
}

void DropEffectController::OnUpdate() {
    // Only the front is tested, so a callback due in 0.5 seconds waits behind an earlier one due
    // in 2.
    if (!actionQueueItems.IsEmpty() && App().Time().Unscaled() > actionQueueItems.First().targetTime) {
        actionQueueItems.TakeFirst().action();
    }
}

} // namespace ostrel
