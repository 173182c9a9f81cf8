#include "client/panels/missions/MissionLead.h"

#include "client/panels/missions/MainMissionLeadManager.h"
#include "client/panels/missions/OpenItems.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/LockFogItemModel.h"
#include "client/world/MapFeedback.h"
#include "client/world/items/AnimalTileMapItemModel.h"
#include "client/world/items/BoxTileMapItemModel.h"
#include "client/world/items/CollectFixTileMapItemModel.h"
#include "client/world/items/CollectTileMapItemModel.h"
#include "client/world/items/RawMaterialTileMapItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"

namespace ostrel {

namespace {

struct Hint {
    HintType type = HintType::TileMap;
    std::string itemID{};
};

/// None when there is no such row or model.
template <class Subject>
std::optional<Hint> HintAt(HintType type, const Ref<Subject>& subject) {
    if (!subject) {
        return std::nullopt;
    }
    if constexpr (std::is_const_v<Subject>) {
        return Hint{type, subject->ItemID};
    } else {
        return Hint{type, subject->ItemID()};
    }
}

Ref<TileMapItemModel> BestToMerge() {
    Ref<TileMapItemModel> best;
    int highest = 1;
    for (const auto& [id, item] : *BagManager::Instance().TileMapItemModels()) {
        if (OpenItems::IsOpen(*item) && item->NestData()->MergeMissionLeadValue >= highest) {
            best = item;
            highest = item->NestData()->MergeMissionLeadValue;
        }
    }
    return best;
}

/// For a mission that any item would serve.
Ref<TileMapItemModel> AnyItemFor(KPIType type) {
    const BagManager& bag = BagManager::Instance();
    switch (type) {
    case KPIType::ComposeObject:
        return OpenItems::FirstWhere(
            [](const TileMapItemModel& item) { return !item.NestData()->MergeItemID.empty(); });
    case KPIType::ComposeNpc:
        return OpenItems::FirstWhere([](const TileMapItemModel& item) {
            return GameDataSet::Instance().GetTileMapItemBeTuringData(item.ItemID()) != nullptr;
        });
    case KPIType::OpenBoxCount:
        return OpenItems::First(bag.BoxTileMapItemModels());
    case KPIType::Completed3to1:
    case KPIType::Completed5to2:
        return BestToMerge();
    case KPIType::GetRawMaterial:
        return OpenItems::First(bag.RawMaterialTileMapItemModels());
    case KPIType::CollectCompleted:
        return OpenItems::First(bag.CollectTileMapItemModels());
    case KPIType::FixCollectFix:
        return OpenItems::First(bag.CollectFixTileMapItemModels());
    case KPIType::DisplayEntity:
        return OpenItems::First(bag.AnimalTileMapItemModels());
    default:
        return nullptr;
    }
}

std::optional<Hint> ItemHint(const MissionItemData& mission) {
    if (mission.TargetID != 0) {
        return HintAt(HintType::TileMap, GameDataSet::Instance().GetTileMapItemData(mission.TargetID));
    }
    return HintAt(HintType::TileMap, AnyItemFor(mission.Type));
}

std::optional<Hint> ZoneHint(const MissionItemData& mission) {
    if (mission.TargetID != 0) {
        return HintAt(HintType::DisplayZone, GameDataSet::Instance().GetZooMapDisplayZoneItemData(mission.TargetID));
    }
    const int belowLevel = mission.Type == KPIType::FixDisplayZone ? 1 : DisplayZoneItemModel::BlockCount;
    const auto canGrow = [&](const Ref<DisplayZoneItemModel>& zone) {
        return zone->NestMessage()->ExpandLevel() < belowLevel;
    };
    return HintAt(HintType::DisplayZone,
                  GameStateManager::Instance().DisplayZoneItemModels()->Items().FirstWhere(canGrow));
}

std::optional<Hint> FogHint() {
    const auto isLocked = [](const Ref<LockFogItemModel>& fog) { return !fog->Unlock(); };
    return HintAt(HintType::Fog, GameStateManager::Instance().LockFogItemModels()->Items().FirstWhere(isLocked));
}

std::optional<Hint> AnteroomHint() {
    const List<std::string> anterooms = GameDataSet::Instance().anteroomItemDataDictionary.Keys();
    return anterooms.IsEmpty() ? std::nullopt : std::optional(Hint{HintType::TileMap, anterooms.First()});
}

/// The kinds of mission that both panels lead to.
std::optional<Hint> CommonHint(const MissionItemData& mission) {
    switch (mission.Type) {
    case KPIType::ComposeObject:
    case KPIType::ComposeNpc:
    case KPIType::OpenBoxCount:
        return ItemHint(mission);
    case KPIType::CompletedOrder:
        return Hint{HintType::Order};
    case KPIType::WorkTimes:
        return Hint{HintType::TileMap};
    default:
        return std::nullopt;
    }
}

std::optional<Hint> MainHint(const MissionItemData& mission) {
    switch (mission.Type) {
    case KPIType::UnlockFog:
        return FogHint();
    case KPIType::Completed3to1:
    case KPIType::Completed5to2:
    case KPIType::GetRawMaterial:
    case KPIType::CollectCompleted:
    case KPIType::FixCollectFix:
    case KPIType::DisplayEntity:
        return ItemHint(mission);
    case KPIType::FixDisplayZone:
    case KPIType::ExpandDisplayZone:
        return ZoneHint(mission);
    case KPIType::OpenAnteroom:
        return AnteroomHint();
    default:
        return CommonHint(mission);
    }
}

void CloseBox() {
    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
}

void Follow(const std::optional<Hint>& hint, KPIType type, int excuse) {
    if (hint && MainMissionLeadManager::Instance()->LeadMainMission(hint->type, type, hint->itemID)) {
        return CloseBox();
    }
    ShowToast(Localized(excuse));
}

} // namespace

void MissionLead::LeadMainMission(const MissionItemData& mission) {
    if (mission.Type == KPIType::OpenBoxCount &&
        TutorialManager::Instance()->InTutorialStage(ConditionTutorialStage::OpenBox2)) {
        return CloseBox(); // The tutorial leads the way itself.
    }
    const bool toZone = mission.Type == KPIType::FixDisplayZone || mission.Type == KPIType::ExpandDisplayZone;
    Follow(MainHint(mission), mission.Type, toZone ? TranslationID::Display_lockmorefog : TranslationID::LeadFail);
}

void MissionLead::LeadDailyMission(const MissionItemData& mission) {
    const std::optional<Hint> hint = mission.Type == KPIType::BuyItem ? Hint{HintType::Shop} : CommonHint(mission);
    Follow(hint, mission.Type, TranslationID::LeadFail);
}

} // namespace ostrel
