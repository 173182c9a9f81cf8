/*
 * Sets up the display zones with the panel and releases them with it, walking the list that
 * GameStateManager owns.
 */
#include "client/zoo/DisplayAreaViewModel.h"

#include "client/world/GameStateManager.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(DisplayAreaViewModel) {
    // Read from the manager on each access, so no second copy of the list has to be kept in step.
    type.Property("DisplayZoneItemModels", [](Self&) { return GameStateManager::Instance().DisplayZoneItemModels(); });
}

void DisplayAreaViewModel::Initialize() {
    for (const Ref<DisplayZoneItemModel>& zone : *GameStateManager::Instance().DisplayZoneItemModels()) {
        zone->InitMessage();
        zone->InstantiateDisplayZone();
    }
}

void DisplayAreaViewModel::Release() {
    for (const Ref<DisplayZoneItemModel>& zone : *GameStateManager::Instance().DisplayZoneItemModels()) {
        zone->Release();
    }
}

} // namespace ostrel
