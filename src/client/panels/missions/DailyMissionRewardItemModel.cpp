/*
 * Keeps one present in step with its record and with the player's diamonds. SetMessage subscribes
 * to both, LoadData turns the record's ItemID into a game data row, and the two change handlers
 * pass later changes on to whatever is bound. A change of State to Claimed ends in FlyIntoBalloon.
 * Release takes the subscriptions off again, and SetMessage calls it first so that a record can be
 * swapped.
 */
#include "client/panels/missions/DailyMissionRewardItemModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/menu/RedPointViewModel.h"
#include "client/panels/missions/DailyMissionViewModel.h"
#include "client/presentation/effects/IconSprite.h"
#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"
#include "server/rules/LocalServerService.h"

namespace ostrel {

OSTREL_REFLECT(DailyMissionRewardItemModel) {
    OSTREL_READ_ONLY(NestData, NestMessage, State, ExistData, IconName, Name, AmountDesc, DayIndex, DaysAhead);
    OSTREL_READ_ONLY(IsTodayMission, ShowRecomplete, ShowClaim, Gray, Cost, CurrencyEnough);
    OSTREL_READ_ONLY(TargetType, CollectRewardEvent, CollectTrigger, ClaimCommand, ReCompleteCommand);
    OSTREL_READ_WRITE(TargetIcon);
}

int DailyMissionRewardItemModel::GetDayIndex() {
    return LocalServerService::Instance().GetDayIndex();
}

void DailyMissionRewardItemModel::SetMessage(Ref<DailyMissionRewardMessage> message) {
    if (!message) {
        return;
    }
    // Has to run while nestMessage still points to the former record. Without it a second call
    // would leave the old record driving this model and the diamond handler registered twice.
    Release();
    nestMessage = std::move(message);
    nestMessage->PropertyChanged.Add(this, &Self::OnRecordChanged);
    PlayerCharacter::Instance().PropertyChanged.Add(this, &Self::OnPlayerChanged);
    LoadData();
}

// nestMessage and nestData stay set, so State and ShowBadge still work afterwards. Retire in the
// panel relies on this when it clears the badge of a released present.
void DailyMissionRewardItemModel::Release() {
    PlayerCharacter::Instance().PropertyChanged.Remove(this, &Self::OnPlayerChanged);
    if (nestMessage) {
        nestMessage->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    }
}

void DailyMissionRewardItemModel::LoadData() {
    if (ExistData()) {
        nestData = GameDataSet::Instance().GetDailyMissionRewardData(nestMessage->ItemID());
    }
    // Goes out even when the record names no item, since State is read straight from the record
    // and may have changed with it.
    NotifyAllPropertiesChanged();
}

void DailyMissionRewardItemModel::ShowBadge(bool shown) const {
    if (nestData) {
        RedPointViewModel::Show(RedPointType::DailyMission, nestData->ItemID, shown);
    }
}

std::string DailyMissionRewardItemModel::Name() const {
    return nestData ? Localized(nestData->Name) : "";
}

bool DailyMissionRewardItemModel::CurrencyEnough() const {
    // Without a row Cost is 0, which even an empty purse would cover, so the row is tested first.
    return nestData && PlayerCharacter::Instance().Diamond() >= Cost();
}

void DailyMissionRewardItemModel::OnPlayerChanged(Object&, PropertyName name) {
    if (name == "Diamond") {
        NotifyPropertyChanged("CurrencyEnough");
    }
}

void DailyMissionRewardItemModel::OnRecordChanged(Object&, PropertyName name) {
    if (name == "ItemID") {
        LoadData();
    } else if (name == "State") {
        NotifyPropertiesChanged({"State", "ShowClaim", "ShowRecomplete", "IsTodayMission"});
        // The badge shows for Completed alone, so the step to Claimed takes it off before the
        // reward flies. A present that was already Claimed when its record was set plays nothing,
        // because the flight hangs on the change.
        RefreshRedPointState();
        if (State() == MissionState::Claimed) {
            FlyIntoBalloon();
        }
    }
}

void DailyMissionRewardItemModel::FlyIntoBalloon() const {
    DailyMissionViewModel::AddRewardToShoppingBox(*nestData);
    // A reward that is not a tile map item leaves the fly manager's target icon as it was; the
    // balloon and the event below still run.
    if (const auto item = Cast<TileMapItemData>(GameDataSet::Instance().GetItem(nestData->Reward.ItemID))) {
        UIItemFlyManager::Instance()->SetTargetIcon(TargetType(), IconSprite(item->IconName));
    }
    CollectRewardEvent->Invoke(true);
}

} // namespace ostrel
