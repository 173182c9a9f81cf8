/*
 * Lets a piece on the map be collected with a click. The click handler runs the base's handling,
 * asks the server to consume the piece, plays a sound, creates a particle and reports the
 * collection. TargetType works out from the reward which target it belongs to, and the choice of
 * sound uses it too.
 */
#include "client/world/items/RawMaterialTileMapItemModel.h"

#include "client/presentation/audio/GameAudioManager.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/core/Reflect.h"
#include "engine/input/PointerEvent.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/IServerService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(RawMaterialTileMapItemModel) {
    OSTREL_READ_ONLY(TargetType);
    OSTREL_COMMANDS(CollectCommand);
}

RawMaterialTileMapItemModel::RawMaterialTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestRawMaterialTileMapItemData(KindRow(&GameDataSet::GetRawMaterialTileMapItemData)) {}

UIItemFlyManager::TargetType RawMaterialTileMapItemModel::TargetType() const {
    using Target = UIItemFlyManager::TargetType;
    const GameDataSet& data = GameDataSet::Instance();
    const Reward& reward = GetReward();
    if (reward.ItemType == ItemType::Currency) {
        // Any currency other than gold goes to the diamond target.
        return data.GetCurrencyItemData(reward.ItemID)->CurrencyType == CurrencyType::Gold ? Target::Gold
                                                                                           : Target::Diamond;
    }
    if (reward.ItemType != ItemType::SpecialItem) {
        // This return must come before the switch, which looks the reward up as a special item.
        return Target::Material;
    }
    switch (data.GetSpecialItemData(reward.ItemID)->ItemCategory) {
    case SpecialItemData::Category::Healthy:
        return Target::HealtyValue;
    case SpecialItemData::Category::Ecology:
        return Target::Exp;
    default:
        return Target::Material;
    }
}

void RawMaterialTileMapItemModel::CollectCommand() {
    // The instance ID is passed with the item ID, so the request names this very piece and not
    // just its kind.
    Server().ConsumeItem(ItemType::TileMapItem, ItemID(), InstanceID(), {});
    // Only gold has its own sound; diamonds share the one for materials.
    GameAudioManager::Play(TargetType() == UIItemFlyManager::TargetType::Gold ? AudioName::GetGold
                                                                              : AudioName::GetRawMaterial);
}

void RawMaterialTileMapItemModel::OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) {
    Base::OstrelTileMapEntity_OnValidPointerClickEvent(pointer);
    CollectCommand();
    CreateEffect(CustomProjectSetting::Config().particleData.rawGetReleaseParticle);
    // The pointer may be null, and then a default position is passed on.
    OnCollectItem(*this, pointer ? pointer->position : Vector2());
    // The guide event is sent only if the click falls within this tutorial step.
    if (TutorialManager::Instance()->InTutorialStep(GuideStepType::FeedAnimal_GetHealthy)) {
        OstrelAnalyticsManager::Instance()->SendGuide("178");
    }
}

} // namespace ostrel
