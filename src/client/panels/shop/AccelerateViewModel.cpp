#include "client/panels/shop/AccelerateViewModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/world/MapFeedback.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "framework/dispatch/UpdateMono.h"
#include "framework/utility/TimeUtility.h"
#include "server/link/ClientService.h"

namespace ostrel {

namespace {

constexpr std::string_view refreshKey = "AccelerateViewModelRefreshRemainTime";
constexpr TimeSpan refreshInterval = TimeSpan::FromSeconds(0.1);

Ref<IServerService> Server() {
    return ClientService::Instance().ServerService();
}

} // namespace

OSTREL_REFLECT(AccelerateViewModel) {
    OSTREL_READ_ONLY(DoneTime, RemainTimeSpan, RemainTimeString, CurAccelerateState);
    OSTREL_READ_ONLY(AccelerateConsume, AccelerateConsumeAmount, AccelerateFree);
    OSTREL_COMMANDS(EnsureCommand, StopCommand, CloseCommand);
}

TimeSpan AccelerateViewModel::RemainTimeSpan() const {
    return doneTime - TimeUtility::Now();
}

Row<AccelerateConsume> AccelerateViewModel::AccelerateConsume() const {
    return GameDataSet::Instance().GetAccelerateConsume(RemainTimeSpan().TotalSeconds());
}

void AccelerateViewModel::OpenHumanTaskAccelerate(DateTime time, int64_t keeperID, HumanTaskType type) {
    Action stop;
    if (type == HumanTaskType::Maintain || type == HumanTaskType::Fix || type == HumanTaskType::Clean) {
        stop = [=] { Server()->StopHumanTask(keeperID, type); };
    }
    OpenAccelerate(
        time, [=] { Server()->AccelerateHumanTask(keeperID, type); }, stop);
}

void AccelerateViewModel::OpenCropGrowAccelerate(DateTime time, int64_t cropID) {
    OpenAccelerate(time, [=] { Server()->AccelerateReapCrop(cropID); });
}

void AccelerateViewModel::OpenAnteroomAccelerate(DateTime time, int64_t anteroomID) {
    OpenAccelerate(time, [=] { Server()->AccelerateAnteroom(anteroomID); });
}

void AccelerateViewModel::OpenAccelerate(DateTime time, Action ensure, Action stop) {
    SetProperty(doneTime, time, "DoneTime");
    if (AccelerateFree()) {
        return;
    }
    ensureAction = std::move(ensure);
    stopAction = std::move(stop);
    SetProperty(curAccelerateState, stopAction ? AccelerateState::SpendAndStop : AccelerateState::Spend,
                "CurAccelerateState");
    RefreshRemainTime();
    UpdateMono::RegisterUpdate(refreshKey, {this, &Self::RefreshRemainTime}, refreshInterval);
    const auto stopRefreshing = [](MessageBoxResult) { UpdateMono::UnRegisterUpdate(refreshKey); };
    MessageBoxManager::Instance()->Open(MainMenuStateName::AccelerateMessageBox, {.resultCallback = stopRefreshing});
}

void AccelerateViewModel::RefreshRemainTime() {
    if (AccelerateFree()) {
        SetProperty(curAccelerateState, AccelerateState::Free, "CurAccelerateState");
    }
    if (RemainTimeSpan() <= TimeSpan::Zero()) {
        return CloseCommand();
    }
    NotifyPropertiesChanged({"RemainTimeString", "AccelerateConsumeAmount", "AccelerateFree"});
}

void AccelerateViewModel::EnsureCommand() {
    if (PlayerCharacter::Instance().Diamond() < AccelerateConsumeAmount()) {
        ShowToast(Localized(TranslationID::Shop_NotEnoughRouble));
    } else {
        ensureAction();
    }
    CloseCommand();
}

void AccelerateViewModel::StopCommand() {
    if (stopAction) {
        stopAction();
    }
    CloseCommand();
}

void AccelerateViewModel::CloseCommand() {
    MessageBoxManager::Instance()->Close(MainMenuStateName::AccelerateMessageBox, true, MessageBoxResult::Cancel);
}

} // namespace ostrel
