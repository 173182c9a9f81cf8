/*
 * Moves a crate along its path each frame until it passes the end, is held or is tapped. A tap
 * picks a package, an item and a free cell, plays the burst, and then asks the server for the
 * reward. The cell is reserved from the burst until the flying reward lands, so nothing else is
 * placed there meanwhile.
 */
#include "client/world/airdrops/AirdropItem.h"

#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/effects/ViewFlyItem.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/MapFeedback.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/world/airdrops/AirdropRewards.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "server/link/ClientService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(AirdropItem) {
    OSTREL_FIELDS(flyEffect, explodeEffect);
}

void AirdropItem::InitPath(float endX, float speed) {
    maxPosX = endX;
    moveSpeed = speed;
    moving = true;
}

// Holding or dragging suspends the path without ending it. A crate that is let go beyond `maxPosX`
// is destroyed by its next update.
void AirdropItem::OnUpdate() {
    if (!moving || beDrag || pointerDown) {
        return;
    }
    Node().SetPosition(Node().Position() + Vector3(moveSpeed * App().Time().Delta(), 0, 0));
    if (Node().Position().x > maxPosX) {
        moving = false;
        Node().Destroy();
    }
}

void AirdropItem::OnBeginDrag(PointerEvent&) {
    if (!Input::Instance().IsPinching()) {
        beDrag = true;
        TileMapGridRoot::Instance()->SetDragEntity(this);
    }
}

void AirdropItem::OnDrag(PointerEvent&) {
    if (!Input::Instance().IsPinching()) {
        const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
        Node().SetPosition(grid->ClampPos(grid->PointerPos()));
    }
}

void AirdropItem::OnEndDrag(PointerEvent&) {
    beDrag = false;
    TileMapGridRoot::Instance()->SetDragEntity(nullptr);
}

void AirdropItem::OnPointerClick(PointerEvent&) {
    // This relies on the click arriving before `OnEndDrag` clears `beDrag`; otherwise letting go
    // after a drag would open the crate.
    if (beDrag) {
        return;
    }
    TileMapItemViewModel::AnyClick();
    if (TileMapItemViewModel::Instance()->OverritePutableSum() == 0) {
        return ShowToast(Localized(TranslationID::Hint_NotEnoughEmptyPos));
    }
    // Until `Burst` runs, each early return leaves the crate intact, so it can be tapped again.
    const Row<RewardPackageItemData> package = AirdropRewards::ChoosePackage();
    if (!package) {
        return;
    }

    const OptionalString itemID = AirdropRewards::DrawItem(*package);
    const std::optional<Vec2PosInt> group =
        itemID ? TileMapEntityControllerEx::MaxAroundSameCenter(*itemID) : std::nullopt;
    // A drawn item prefers the centre found for its own kind. Without an item or such a centre,
    // the search starts at the cell under the crate.
    const Vec2PosInt center = group.value_or(TileMapGridRoot::Instance()->EntityCell(Node().Position()));
    const std::optional<Vec2PosInt> cell = TileMapEntityControllerEx::NearestEmpty(center, 0);
    if (!cell) {
        return;
    }
    Burst(*cell);

    const Ref<RequestRewardMessage> request = New<RequestRewardMessage>();
    // Without a drawn item the request names the package itself, and the type tells the server
    // which of the two it got.
    request->ItemID = itemID.value_or(package->ItemID);
    request->Type = itemID ? RewardReplyType::AirdropDesign : RewardReplyType::Airdrop;
    request->Pos = *cell;
    ClientService::Instance().ServerService()->GetRewardPackage(request);
    OstrelAnalyticsManager::Instance()->Process(AnalyticsProcessType::AirDrop, "1");
}

void AirdropItem::Burst(Vec2PosInt cell) {
    const Vector3 position = Node().Position();
    // The capture reserves the cell as soon as the lambda is made, before the flight starts. The
    // action has no owner, so it still releases the cell after the crate is destroyed.
    const Action land = [releaseCell = TileMapItemViewModel::ReserveCells({cell})] {
        releaseCell();
        GameAudioManager::Play(AudioName::BubbleFallDown);
    };
    const Vector3 target = TileMapGridRoot::Instance()->EntityCellCenter(cell);
    flyEffect->Instantiate(position)->Find<ViewFlyItem>()->StartFlying(nullptr, position, target, land);
    explodeEffect->Instantiate(position);
    GameAudioManager::Play(AudioName::TouchBubble);
    Node().SetActive(false);
    Node().Destroy();
}

} // namespace ostrel
