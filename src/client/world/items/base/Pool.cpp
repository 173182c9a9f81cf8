/*
 * Works out what an item's reward pool holds, whether the map has room for it and where its map
 * items land when it is claimed. RefreshRewardPools turns a list of record ids into the reward
 * models that the other methods read. ClaimPool weighs the needed cells against the free ones,
 * lets FindRewardCells pick them and passes them to DropRewards, which reserves them for the drop
 * effect. A claim can go ahead with fewer cells than the pool needs, but not with none free.
 */
#include "client/world/items/TileMapItemModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/effects/DropEffectController.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/OstrelTileMapEntityData.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/world/MapFeedback.h"
#include "client/world/PoolReawrdItemModel.h"
#include "client/world/TileMapItemViewModel.h"

namespace ostrel {

namespace {

using namespace TileMapEntityControllerEx;

bool IsMapItem(const PoolReawrdItemModel& reward) {
    return reward.RewardType() == ItemType::TileMapItem;
}

bool IsEcology(const PoolReawrdItemModel& reward) {
    // The type is tested first because the reward id is a key into the special item table only for
    // rewards of that type.
    return reward.RewardType() == ItemType::SpecialItem &&
           GameDataSet::Instance().GetSpecialItemData(reward.ReawardID())->ItemCategory ==
               SpecialItemData::Category::Ecology;
}

// Adds up amounts, not entries: two counted rewards of 3 and 2 give 5.
int AmountOf(const TileMapItemModel::PoolRewards& rewards, bool (*counts)(const PoolReawrdItemModel&)) {
    int sum = 0;
    for (const Ref<PoolReawrdItemModel>& reward : rewards) {
        sum += counts(*reward) ? reward->Amount() : 0;
    }
    return sum;
}

int FreeCellCount() {
    const Ref<TileMapItemViewModel> registry = TileMapItemViewModel::Init_Instance();
    // Without a registry the map counts as full, which makes ClaimPool give up.
    return registry ? registry->OverritePutableSum() : 0;
}

} // namespace

int TileMapItemModel::PoolRewardTileMapItemCount() const {
    return AmountOf(*poolRewardItemModels, IsMapItem);
}

bool TileMapItemModel::HasRoomForPool() const {
    return FreeCellCount() >= PoolRewardTileMapItemCount();
}

std::string TileMapItemModel::EnoughEmptyGetPoolReward() const {
    return HasRoomForPool() ? "True" : "False";
}

std::string TileMapItemModel::FirstPoolRewardIcon() const {
    return poolRewardItemModels->IsEmpty() ? "" : poolRewardItemModels->At(0)->Icon();
}

void TileMapItemModel::RefreshRewardPools(std::string_view rewardsPool) {
    poolRewardItemModels->Clear();
    for (const int64_t id : PlayerCharacter::SplitLong(rewardsPool)) {
        // An id without a record is skipped, so the list can end up shorter than the ids.
        if (const Ref<PoolReawrd> record = Inventory().PoolReawrds().Get(id)) {
            poolRewardItemModels->Add(New<PoolReawrdItemModel>(record));
        }
    }
    NotifyPropertiesChanged({"EnoughEmptyGetPoolReward", "FirstPoolRewardIcon"});
}

List<Vec2PosInt> TileMapItemModel::FindRewardCells(OwnCell ownCell, int enough) const {
    const Vec2PosInt home = entityData->MemoryPosInt();
    List<Vec2PosInt> cells;
    for (const Ref<PoolReawrdItemModel>& reward : *poolRewardItemModels) {
        if (IsMapItem(*reward)) {
            const std::optional<Vec2PosInt> group = MaxAroundSameCenter(reward->ReawardID());
            // Cells picked for earlier rewards are passed as filled, so that two rewards are not
            // given the same cell.
            SearchCells search{.fill = cells};
            // The item's own cell is offered only when the search starts from it, and not again
            // once it has been picked.
            if (!group && ownCell == OwnCell::Freed && !cells.Contains(home)) {
                search.fillNot = {home};
            }
            cells.AddRange(NearestEmpty(group.value_or(home), 0, reward->Amount(), search));
        }
        if (cells.Count() >= enough) {
            break;
        }
    }
    return cells;
}

void TileMapItemModel::DropRewards(const List<Vec2PosInt>& cells) const {
    List<Ref<PoolReawrd>> records;
    for (const Ref<PoolReawrdItemModel>& reward : *poolRewardItemModels) {
        records.Add(reward->NestMessage());
    }
    DropEffectController::Instance()->Drop(entityData->WorldPos(), records, OrderedSet(cells),
                                           TileMapItemViewModel::ReserveCells(cells));
}

void TileMapItemModel::FlyEcologyOfPool() const {
    FlyToCounter(entityData->WorldPos(), UIItemFlyManager::TargetType::Exp, AmountOf(*poolRewardItemModels, IsEcology));
}

std::optional<CellSet> TileMapItemModel::ClaimPool(OwnCell ownCell, ClaimShow show) {
    if (!HasRoomForPool()) {
        ShowToast(Localized(TranslationID::Hint_NotEnoughEmptyPos));
    }
    // The empty result tells the caller that nothing was claimed; no effect has played and
    // inputLock is unchanged.
    if (FreeCellCount() == 0) {
        return std::nullopt;
    }
    const int enough = std::min(PoolRewardTileMapItemCount(), FreeCellCount());
    List<Vec2PosInt> cells = FindRewardCells(ownCell, enough);
    // With five map items and three free cells, enough is 3. A first result of 3 or 4 cells is
    // below 5, so the search runs again without the item's own cell.
    if (cells.Count() < PoolRewardTileMapItemCount()) {
        cells = FindRewardCells(OwnCell::Kept, enough); // With some of its pool left, the item stays.
    }
    GameAudioManager::Play(AudioName::GetBubbleReward);
    if (show.throwParticle) {
        CreateEffect(CustomProjectSetting::Config().particleData.throwEntityParticle);
    }
    if (show.ecologyIcons) {
        FlyEcologyOfPool();
    }
    DropRewards(cells);
    // From here OstrelTileMapEntity_OnValidPointerClickEvent drops further taps.
    inputLock = true;
    return OrderedSet(cells);
}

} // namespace ostrel
