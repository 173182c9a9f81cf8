/*
 * Draws a treasure box's contents on the client, shows what may be inside and sends the draw to
 * the server on opening. LoadData walks the reward lines of the box's row and fills two lists, the
 * details for the message box and the pool that is handed out. A tap loads both again, so an
 * opening sends the draw of the latest look. Opening has two steps, OpenCommand before the
 * animation and OnClickEffectCompleted after it, and each looks for room.
 */
#include "client/world/items/BoxTileMapItemModel.h"

#include "client/panels/rewards/RewardDetailModel.h"
#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/effects/TileAnimationEffect.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/world/BagManager.h"
#include "client/world/MapFeedback.h"
#include "client/world/PoolReawrdItemModel.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/IServerService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(BoxTileMapItemModel) {
    OSTREL_READ_ONLY(RewardDetailModels, RewardDesc);
    OSTREL_COMMANDS(OpenCommand, OpenDetailCommand, ExitCommand);
}

BoxTileMapItemModel::BoxTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestBoxTileMapItemData(KindRow(&GameDataSet::GetBoxTileMapItemData)),
      nestBoxTileMapItem(KindRecord(Inventory().BoxTileMapItems())), rewardDetailModels(New<RewardDetails>()) {
    LoadData();
}

// Adds up the least number of draws of each line: minimums of 1 and 2 put a 3 in the text.
std::string BoxTileMapItemModel::RewardDesc() const {
    int atLeast = 0;
    for (const WorldLvReward& line : nestBoxTileMapItemData->Rewards) {
        atLeast += line.Min;
    }
    return Localized(TranslationID::Chest_RewardDesc, atLeast);
}

void BoxTileMapItemModel::LoadData() {
    // Without emptying both lists, each look would add a new draw to the one before.
    rewardDetailModels->Clear();
    poolRewardItemModels->Clear();
    // Shared by all the lines, so an item that two packages name is listed once.
    OrderedSet<std::string> seen;
    int level = 0; // The client does not know the food line's, so such a row keeps that of the row before.
    for (const WorldLvReward& line : nestBoxTileMapItemData->Rewards) {
        if (line.LineType == RewardLineType::Main) {
            level = BagManager::Instance().GetMainWorldLineLv();
        } else if (line.LineType == RewardLineType::Feeder) {
            level = BagManager::Instance().GetFeederWroldLineLv();
        }
        // A key without a package skips its own line, while an item that does not exist ends the
        // whole load.
        if (const auto package = GameDataSet::Instance().GetWeightRewardPackage(line.KeyAt(level))) {
            // This must come before Draw, which dereferences the item of the key it picks without
            // a check of its own.
            if (!AddDetails(*package, seen)) {
                return;
            }
            Draw(*package, line);
        }
    }
}

bool BoxTileMapItemModel::AddDetails(const WeightRewardPackageItemData& package, OrderedSet<std::string>& seen) {
    for (const FloatReward& key : package.RewardKey) {
        // An ID met before has already had its item looked up, so passing over it leaves no key
        // unchecked.
        if (!seen.Add(key.RewardID)) {
            continue;
        }
        const Row<IItemData> item = GameDataSet::Instance().GetItem(key.RewardID);
        if (!item) {
            return false;
        }
        // An item of another kind is logged and left out of the details, but the load goes on.
        if (Cast<IRewardItemData>(item)) {
            rewardDetailModels->Add(New<RewardDetailModel>(item));
        } else {
            Log::Info("Invalid item item id is {0} itemType is {1}", item->ItemID, item->ItemType);
        }
    }
    return true;
}

// Picks keys by weight, one for each draw. With weights 1 and 3 the total is 4: a roll of 2 is
// above the first running sum, 1, and stops at the second, 4.
void BoxTileMapItemModel::Draw(const WeightRewardPackageItemData& package, const WorldLvReward& line) {
    float totalWeight = 0;
    for (const FloatReward& key : package.RewardKey) {
        totalWeight += key.Value;
    }
    Random& random = App().Rng();
    for (int draws = random.Range(line.Min, line.Max); draws > 0; --draws) {
        const double roll = random.NextDouble() * totalWeight;
        float weight = 0;
        for (const FloatReward& key : package.RewardKey) {
            // The weights are added in the same order as for totalWeight, so the last sum equals
            // the total and a roll up to it finds a key.
            weight += key.Value;
            if (roll <= weight) {
                AddToContents(*GameDataSet::Instance().GetItem(key.RewardID));
                break;
            }
        }
    }
}

// Draws of the same type and ID share one entry: three of them give one model with an amount of 3.
void BoxTileMapItemModel::AddToContents(const IItemData& item) {
    const auto drawnBefore = poolRewardItemModels->Items().FirstWhere([&](const Ref<PoolReawrdItemModel>& reward) {
        return reward->RewardType() == item.ItemType && reward->ReawardID() == item.ItemID;
    });
    if (drawnBefore) {
        drawnBefore->AddAmount(1);
    } else {
        poolRewardItemModels->Add(New<PoolReawrdItemModel>(item.ItemType, item.ItemID, 1));
    }
}

void BoxTileMapItemModel::OpenDetailCommand() {
    LoadData();
    MessageBoxManager::Instance()->Open(MainMenuStateName::TreasureBoxMessageBox, {.context = this});
}

void BoxTileMapItemModel::ExitCommand() {
    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
}

std::optional<List<Vec2PosInt>> BoxTileMapItemModel::FindRoom() const {
    if (HasRoomForPool()) {
        // The box's own cell counts as free here, because the box leaves the map when it is
        // opened.
        List<Vec2PosInt> cells = FindRewardCells(OwnCell::Freed);
        if (cells.Count() >= PoolRewardTileMapItemCount()) {
            return cells;
        }
    }
    ShowToast(Localized(TranslationID::Hint_NotEnoughEmptyPos));
    return std::nullopt;
}

void BoxTileMapItemModel::OpenCommand() {
    if (inputLock) {
        return;
    }
    // Closed before the checks, so the message box is gone even when there is no room and the
    // toast appears.
    ExitCommand();
    if (!entity || !FindRoom()) {
        return;
    }
    // Set before the animation starts, so that another press while it plays returns at the top.
    inputLock = true;
    AnimationEffect()->Play(TileEffect::Drop, {this, &Self::OnClickEffectCompleted});
    OstrelAnalyticsManager::Instance()->Process(AnalyticsProcessType::Chest, ItemID());
    OstrelAnalyticsManager::Instance()->SendGuide("145");
}

void BoxTileMapItemModel::OnClickEffectCompleted() {
    Base::OnClickEffectCompleted();
    // The player may have put something on the cells that were free when the lid began to shake.
    const std::optional<List<Vec2PosInt>> cells = FindRoom();
    if (!cells) {
        return;
    }
    CreateEffect(CustomProjectSetting::Config().particleData.boxOpenParticle);
    GameAudioManager::Play(AudioName::OpenBox);

    const RewardList rewards;
    for (const Ref<PoolReawrdItemModel>& reward : *poolRewardItemModels) {
        rewards->Add({reward->RewardType(), reward->ReawardID(), reward->Amount()});
    }
    // The server and DropRewards work from the same cells, those found after the animation and not
    // the ones OpenCommand saw.
    Server().OpenBoxTileMapItem(InstanceID(), rewards, OrderedSet(*cells));
    DropRewards(*cells);
}

} // namespace ostrel
