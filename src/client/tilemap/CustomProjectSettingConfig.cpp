/*
 * Registers the settings asset's fields for reflection and gives the rest of the program one
 * shared, read-only copy of it. Config() asks the application for LoadedSettings, and making that
 * struct is what loads the asset.
 */
#include "client/tilemap/CustomProjectSettingConfig.h"

#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"

namespace ostrel {

namespace {

struct LoadedSettings {
    Ref<CustomProjectSettingConfig> asset =
        Resources::Instance().Load<CustomProjectSettingConfig>("CustomProjectSettingConfig");
};

} // namespace

OSTREL_REFLECT(CustomProjectSettingConfig) {
    OSTREL_FIELDS(tileMapAroundData, onInteractionPutableNot, onInteractionStatic, onInteractionMutiShape,
                  onInteractionMergeFail, defaultPassableTile, defaultPutableTile, defaultPathableTile, particleData,
                  healthyTreeItemID, healthyTreePollutionItemID, AnimalPollutionItemIdList, entityLifeFullIcon,
                  entityLifeEmptyIcon, maintainIconColor, landscaleInitColor, uiEffectData, dragArgs, tansmitData_NPC,
                  touristData, dailyMissionShoppingBox, mailBoxPosition, switchAreaCosts);
}

// Written by hand, apart from the reflected fields above, so a change to one list does not reach
// the other. It also names the two compile-time debug flags, which are not reflected.
List<std::string> CustomProjectSettingConfig::PropertyNames() {
    // clang-format off
    return {"editorDebug", "editorTileDebug", "tileMapAroundData", "onInteractionPutableNot", "onInteractionStatic",
            "onInteractionMutiShape", "onInteractionMergeFail", "defaultPassableTile", "defaultPutableTile",
            "defaultPathableTile", "particleData", "healthyTreeItemID", "healthyTreePollutionItemID",
            "entityLifeFullIcon", "entityLifeEmptyIcon", "maintainIconColor", "landscaleInitColor", "uiEffectData",
            "dragArgs", "tansmitData_NPC", "touristData"};
    // clang-format on
}

const CustomProjectSettingConfig& CustomProjectSetting::Config() {
    // The reference points into the asset that LoadedSettings holds, so callers need not keep a
    // Ref of their own.
    return *App().Get<LoadedSettings>().asset;
}

} // namespace ostrel
