/*
 * Drives one main mission from locked to claimed and tells the panel of each step. While locked,
 * it watches its unlock missions and its predecessor and asks the panel to take it up once IsReady
 * holds; once unlocked, it stops watching. After that, changes of its own record lead, through
 * TellPanel, to registration, completion and removal. Without a panel, only the progress display
 * reacts to the record.
 */
#include "client/panels/missions/MainMissionItemModel.h"

#include "client/panels/handbook/HandbookItemModel.h"
#include "client/panels/handbook/HandbookViewModel.h"
#include "client/panels/missions/MainMissionViewModel.h"
#include "client/world/GameStateManager.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(MainMissionItemModel) {
    OSTREL_READ_ONLY(MainData, CurrentHandbook, ShowDescription, ClaimRewardCommand, LeadCommand);
    OSTREL_READ_ONLY(FlyTrigger, FlyEndTrigger, ProgressTrigger, CompletedTrigger, FlyEvent);
    OSTREL_READ_WRITE(IsHide, HideInUnlockMsg, Target, FlyDone, Index, DisplayableEntityMissionItem);
    OSTREL_READ_WRITE(BoxMainMissionItem);
}

MainMissionItemModel::MainMissionItemModel(Row<MainMissionItemData> data) : Base(data), mainData(data) {
    const Row<KPIConfig> config = GameDataSet::Instance().GetKPIConfig(KPIType());
    // True for a goal whose value is not a running sum. Such a mission plays its progress effect
    // on completion alone, not at each change of value.
    onlyOnce = config && config->Operation != KPIValueOperation::Add;
}

void MainMissionItemModel::CreateMissionModels() {
    for (const int id : mainData->UnlockMissionIDs) {
        // An id without a row or a model is passed over and so does not hold the mission back.
        const Row<MissionItemData> row = GameDataSet::Instance().GetUnlockMissionData(id);
        if (const Ref<MissionItemModel> model = row ? CreateMissionModel(*row) : nullptr) {
            unlockMissionItemModels.Add(model);
            model->OnMissionStateChanged.Add(this, &Self::OnMissionStateChange);
        }
    }
    prevMission = GameStateManager::Instance().TryGetMainMissionModel(mainData->PrevMissionID);
    if (prevMission) {
        prevMission->OnMissionStateChanged.Add(this, &Self::OnMissionStateChange);
    }
}

void MainMissionItemModel::OnMissionStateChange() {
    if (!mainMissionVM) {
        return;
    }
    if (State() != MissionState::Lock) {
        // Once the lock is off, the conditions no longer matter, and further changes would be
        // noise.
        StopWatching();
    } else if (IsReady()) {
        mainMissionVM->PendingMission(this);
    }
}

// Needs no unlock mission still open, no LockPending, and a predecessor that is claimed, not
// merely completed. A mission without a predecessor passes that last test.
bool MainMissionItemModel::IsReady() const {
    const bool waits = unlockMissionItemModels.Any([](const Weak<MissionItemModel>& model) { return model->IsOpen(); });
    return !waits && !LockPending && (!prevMission || prevMission->State() == MissionState::Claimed);
}

void MainMissionItemModel::StopWatching() {
    // The list is emptied as it is read, so a repeated call finds no unlock missions left to
    // detach.
    for (const Weak<MissionItemModel>& model : std::exchange(unlockMissionItemModels, {})) {
        model->OnMissionStateChanged.Remove(this, &Self::OnMissionStateChange);
    }
    if (prevMission) {
        prevMission->OnMissionStateChanged.Remove(this, &Self::OnMissionStateChange);
    }
}

void MainMissionItemModel::NestMessage_PropertyChanged(Object& sender, PropertyName name) {
    Base::NestMessage_PropertyChanged(sender, name);
    if (name == "CurrentValue") {
        if (!onlyOnce || Completed()) {
            ProgressTrigger->Invoke(PlayableAction::Play);
        }
        NotifyPropertyChanged("ProgressDesc");
    } else if (mainMissionVM) {
        TellPanel(name);
    }
}

// Registration waits for UnlockTime, not State: a State that turns Uncompleted does nothing here
// until UnlockTime changes as well.
void MainMissionItemModel::TellPanel(PropertyName changed) {
    if (changed == "State" && Completed()) {
        mainMissionVM->CompletedMission(this);
        CompletedTrigger->Invoke(PlayableAction::Play);
        OstrelAnalyticsManager::Instance()->Process(AnalyticsProcessType::Mission, std::to_string(MissionID()));
    } else if (changed == "State" && State() == MissionState::Claimed) {
        mainMissionVM->UnregisterMainMission(this);
    } else if (changed == "UnlockTime" && State() == MissionState::Uncompleted) {
        mainMissionVM->RegisterMainMission(this);
    }
}

bool MainMissionItemModel::ShowDescription() const {
    return KPIType() != KPIType::ComposeObject && KPIType() != KPIType::ComposeNpc;
}

std::string MainMissionItemModel::ProgressDesc() const {
    // The current value is red while it falls short: 3 of 10 shows a red 3 before /10. From 10 on,
    // the base text is used.
    if (Completed() || CurrentValue() >= TargetValue()) {
        return Base::ProgressDesc();
    }
    return Format("<Color=red>{0}</color>/{1}", CurrentValue(), DisPlayTargetValue());
}

// Finds the handbook page for missions that ask for a composed object or character; those with a
// description have none. The way leads from TargetID to the item, then to its handbook entry, and
// then to that entry's owner. Whatever is missing on the way leaves the page null, so a later call
// tries again; a page once found is kept.
void MainMissionItemModel::CheckHandbook() {
    if (ShowDescription()) {
        currentHandbook = nullptr;
        return;
    }
    if (currentHandbook || mainData->TargetID == 0) {
        return;
    }
    const Row<TileMapItemData> item = GameDataSet::Instance().GetTileMapItemData(mainData->TargetID);
    const Ref<HandbookItem> part =
        item ? GameStateManager::Instance().StateMsg()->HandbookItems().Get(item->ItemID) : nullptr;
    const Ref<HandbookViewModel> handbook = HandbookViewModel::Instance();
    if (part && !part->OwnerID().empty() && handbook) {
        SetProperty(currentHandbook, handbook->GetHandbookItemModel(part->OwnerID()), "CurrentHandbook");
    }
}

void MainMissionItemModel::SetFlyDone(bool value) {
    // Goes on only when the value turns from false to true, so a repeated true does not play the
    // end effect twice.
    if (!SetProperty(flyDone, value, "FlyDone") || !value) {
        return;
    }
    // The item is made visible before its end effect starts below.
    SetIsHide(false);
    if (mainMissionVM) {
        mainMissionVM->TryCloseUnlockMsg();
    }
    FlyEndTrigger->Invoke(PlayableAction::Play);
}

} // namespace ostrel
