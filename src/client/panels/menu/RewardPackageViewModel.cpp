/*
 * Listens for granted packages and asks the server to place their map items. The kind of request
 * decides between cells, a bubble or a mix of both. The placing methods only choose where things
 * go, and the helpers above them build and send the requests. An empty list sends nothing, so
 * callers need not test for one.
 */
#include "client/panels/menu/RewardPackageViewModel.h"

#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "engine/core/Reflect.h"
#include "server/link/ClientService.h"

namespace ostrel {

namespace {

using ItemIDs = RewardPackageViewModel::ItemIDs;

void PutOnCells(ItemIDs items, const List<Vec2PosInt>& cells) {
    if (!items.IsEmpty()) {
        const Ref<RequestEntityMessage> request = New<RequestEntityMessage>();
        request->IDs = std::move(items);
        request->EmptyPos = OrderedSet(cells);
        ClientService::Instance().ServerService()->SetTileMapEntity(request);
    }
}

/// `request` says where the bubble is.
void PutInBubble(ItemIDs items, const Ref<RequestBubbleMessage>& request) {
    if (!items.IsEmpty()) {
        request->IDs = std::move(items);
        ClientService::Instance().ServerService()->SetTileMapBubble(request);
    }
}

// Describes the place twice, as the cell and as the coordinates of its centre. The IDs are left
// for PutInBubble to fill in.
Ref<RequestBubbleMessage> BubbleOver(Vec2PosInt cell, bool fixed) {
    const Ref<RequestBubbleMessage> request = New<RequestBubbleMessage>();
    const Vector3 point = TileMapGridRoot::Instance()->EntityCellCenter(cell);
    request->FixedPos = fixed;
    request->Pos = cell;
    request->PosX = point.x;
    request->PosY = point.y;
    return request;
}

} // namespace

OSTREL_REFLECT(RewardPackageViewModel) {}

void RewardPackageViewModel::Initialize() {
    ClientService::Instance().ReplyGetRewardPackageEvent.Add(this, &Self::OnPackageGranted);
}

void RewardPackageViewModel::Release() {
    ClientService::Instance().ReplyGetRewardPackageEvent.Remove(this, &Self::OnPackageGranted);
}

void RewardPackageViewModel::OnPackageGranted(InventoryResult result, Ref<RequestRewardMessage> request,
                                              Ref<RewardReplyMessage> reply) {
    // A refused package, or one without a reply, places nothing. So does a request of a type not
    // handled below.
    if (result != InventoryResult::Success || !reply) {
        return;
    }
    ItemIDs items;
    for (const Reward& reward : reply->Rewards) {
        if (reward.ItemType == ItemType::TileMapItem) {
            items.Add(reward.ItemID);
        }
    }
    if (request->Type == RewardReplyType::TileMap) {
        GetTileMapReward(request->Pos, items);
    } else if (request->Type == RewardReplyType::Bubble) {
        GetBubbleReward(request->Pos, items);
    } else if (request->Type == RewardReplyType::Airdrop) {
        GetAirdropReward(request->Pos, items);
    }
}

void RewardPackageViewModel::GetTileMapReward(Vec2PosInt centerPos, const ItemIDs& items) {
    const List<Vec2PosInt> cells = TileMapEntityControllerEx::NearestEmpty(centerPos, 0, items.Count());
    PutOnCells(items.GetRange(0, cells.Count()), cells);
    // Takes what the cells could not hold. With five items and three free cells, items 0 to 2 go
    // on cells and the range (3, 2) goes into the bubble. This relies on getting no more cells
    // than were asked for, or the count would be negative.
    PutInBubble(items.GetRange(cells.Count(), items.Count() - cells.Count()), BubbleOver(centerPos, true));
}

void RewardPackageViewModel::GetBubbleReward(Vec2PosInt centerPos, const ItemIDs& items) {
    PutInBubble(items, BubbleOver(centerPos, false));
}

void RewardPackageViewModel::GetAirdropReward(Vec2PosInt centerPos, const ItemIDs& items) {
    const List<Vec2PosInt> cells = TileMapEntityControllerEx::NearestEmpty(centerPos, 0, items.Count());
    // One cell too few sends everything to the bubble: five items with three free cells leave all
    // three cells empty. Unlike the overflow of GetTileMapReward, this bubble is not marked as
    // fixed.
    if (cells.Count() < items.Count()) {
        GetBubbleReward(centerPos, items);
    } else {
        PutOnCells(items, cells);
    }
}

} // namespace ostrel
