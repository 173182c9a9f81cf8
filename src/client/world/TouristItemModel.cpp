/*
 * Ties a data row to a walking figure: the figure gets its settings from the row, and its
 * destruction takes the model off the tourist panel's list. The figure is held weakly, so the
 * model does not keep it alive.
 */
#include "client/world/TouristItemModel.h"

#include "client/panels/tourists/TouristViewModel.h"
#include "client/tilemap/NavHuman.h"
#include "engine/core/Reflect.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

OSTREL_REFLECT(TouristItemModel) {
    OSTREL_READ_ONLY(NestNormalTouristData, ItemID);
}

TouristItemModel::TouristItemModel(std::string_view itemID, Weak<NavHuman> navHuman)
    : nestNormalTouristData(GameDataSet::Instance().GetNormalTouristData(itemID)), navHuman(std::move(navHuman)) {}

void TouristItemModel::InitNavHuman() {
    navHuman->InitTouristData();
    navHuman->touristSwitch = nestNormalTouristData->TouristSwitch;
    navHuman->walkSpeed = nestNormalTouristData->WalkSpeed;
    navHuman->OnDestroyEvent.Add(this, &Self::NavHuman_OnDestroyEvent);
}

void TouristItemModel::NavHuman_OnDestroyEvent() {
    navHuman->OnDestroyEvent.Remove(this, &Self::NavHuman_OnDestroyEvent);
    if (const Ref<TouristViewModel> panel = TouristViewModel::Instance()) {
        // The panel can be gone by the time the figure is destroyed, hence the check.
        panel->TouristItemModels()->Remove(this);
    }
}

OSTREL_REFLECT(StoryTouristItemModel) {
    OSTREL_READ_ONLY(NestStoryTouristData);
}

// The base is built first, so its row already answers `ItemID()` here.
StoryTouristItemModel::StoryTouristItemModel(std::string_view itemID, Weak<NavHuman> navHuman)
    : Base(itemID, std::move(navHuman)), nestStoryTouristData(GameDataSet::Instance().GetStoryTouristData(ItemID())) {}

} // namespace ostrel
