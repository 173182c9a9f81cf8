/*
 * Runs the anteroom's visits: how many remain today, when the next may start, what it earns and
 * how the ferry shows the wait. The inventory record and the enclosures report changes, which
 * become notifications for the bound views. Opening a visit sends a request; the successful reply
 * starts the camera, music and tourist queue, and the end of that queue closes the visit on the
 * server. The ferry's update runs under one shared key while a countdown lasts.
 */
#include "client/world/items/AnteroomTileMapItemModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/shop/AccelerateViewModel.h"
#include "client/panels/tourists/TouristViewModel.h"
#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/camera/VisitCameraAnimController.h"
#include "client/tilemap/VehicleMoveControl.h"
#include "client/world/GameStateManager.h"
#include "client/world/MapFeedback.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "framework/dispatch/UpdateMono.h"
#include "framework/utility/TimeUtility.h"
#include "server/link/ClientService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

/// One for all anterooms: there is one ferry.
constexpr std::string_view boadMoveRegisterKey = "BoadMoveRegisterKey";
constexpr float firstVisitFactor = 2;

List<Ref<DisplayZoneItemModel>> Zones() {
    return GameStateManager::Instance().DisplayZoneItemModels()->Items();
}

} // namespace

OSTREL_REFLECT(AnteroomTileMapItemModel) {
    OSTREL_READ_ONLY(NestAnteroomItemData, NestAnteroomTileMapItem, RemainCount, DailyFirst);
    OSTREL_READ_ONLY(SimpleDailyRemainString, DailyRemainString, NextVisit, CountDown, CurAnteroomState);
    OSTREL_READ_ONLY(TotalTourist, GoldAmount, TicketMoney);
    OSTREL_COMMANDS(ClickBubbleCommand, OpenCommand, AccelerateCommand);
}

AnteroomTileMapItemModel::AnteroomTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestAnteroomItemData(KindRow(&GameDataSet::GetAnteroomItemData)),
      nestAnteroomTileMapItem(KindRecord(Inventory().AnteroomTileMapItems())) {
    nestAnteroomTileMapItem->PropertyChanged.Add(this, &Self::OnRecordChanged);
    WatchCountDown();
    // Only the zones that exist at this moment are listened to, so they must be created before the
    // anteroom model.
    for (const Ref<DisplayZoneItemModel>& zone : Zones()) {
        zone->PropertyChanged.Add(this, &Self::OnZoneChanged);
    }
}

void AnteroomTileMapItemModel::Release() {
    Base::Release();
    // The key is shared, so the flag keeps an anteroom that never watched a countdown from
    // stopping another one's ferry.
    if (refreshTimeDown) {
        refreshTimeDown = false;
        UpdateMono::UnRegisterUpdate(boadMoveRegisterKey);
    }
    nestAnteroomTileMapItem->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    for (const Ref<DisplayZoneItemModel>& zone : Zones()) {
        zone->PropertyChanged.Remove(this, &Self::OnZoneChanged);
    }
    // Covers a release while an open request is still unanswered.
    ClientService::Instance().ReplyAnteroomOpenEvent.Remove(this, &Self::Instance_ReplyAnteroomOpenEvent);
}

// Properties

std::string AnteroomTileMapItemModel::SimpleDailyRemainString() const {
    return Format("{0}/{1}", RemainCount(), nestAnteroomItemData->DailyCount);
}

std::string AnteroomTileMapItemModel::DailyRemainString() const {
    return Localized(TranslationID::Main_VisitTime, SimpleDailyRemainString());
}

// Negative once the next visit is due.
TimeSpan AnteroomTileMapItemModel::RemainTimeSpan() const {
    return NextVisit() - TimeUtility::Now();
}

// The order matters: having no visits left hides a running countdown. `OpenCommand` goes on only
// in `Normal`, and `AccelerateCommand` only in `Interval`. A time equal to now already counts as
// `Normal`.
AnteroomTileMapItemModel::AnteroomState AnteroomTileMapItemModel::CurAnteroomState() const {
    if (RemainCount() == 0) {
        return AnteroomState::NoRemainCount;
    }
    if (NextVisit() == NoTime) {
        return AnteroomState::OpenNow;
    }
    return NextVisit() > TimeUtility::Now() ? AnteroomState::Interval : AnteroomState::Normal;
}

int AnteroomTileMapItemModel::GoldAmount() const {
    int gold = Config::VisitBaseGoldPlus;
    for (const Ref<DisplayZoneItemModel>& zone : Zones()) {
        gold += zone->GoldPlus();
    }
    return gold;
}

int AnteroomTileMapItemModel::TicketMoney() const {
    // The factor becomes a whole number before it multiplies: 120 gold gives 240 on the first
    // visit of the day, but a factor of 1.5 would act as 1. `StartVisit` repeats this calculation,
    // so the two must change together.
    return GoldAmount() * static_cast<int>(DailyFirst() ? firstVisitFactor : 1);
}

// Adds up all zones again on each change, so no difference has to be tracked per zone.
void AnteroomTileMapItemModel::RefreshTotalTourist() {
    int total = 0;
    for (const Ref<DisplayZoneItemModel>& zone : Zones()) {
        total += zone->TouristCount();
    }
    SetTotalTourist(total);
}

// Counts block by block, unlike the total above. Block numbers start at 1, so a zone at expand
// level 2 counts blocks 1 and 2; a higher level stops at `BlockCount`, and missing blocks add
// nothing.
int AnteroomTileMapItemModel::HumanCount() const {
    int count = 0;
    for (const Ref<DisplayZoneItemModel>& zone : Zones()) {
        for (int number = 1; number <= std::min(zone->ExpandLevel(), DisplayZoneItemModel::BlockCount); ++number) {
            count += zone->Block(number) ? zone->Block(number)->TouristCount() : 0;
        }
    }
    return count;
}

// Countdown

void AnteroomTileMapItemModel::OnInstantiate() {
    Base::OnInstantiate();
    // Repeats the constructor's call, which may have come before the dispatcher existed and so
    // registered nothing.
    WatchCountDown();
    // Places the ferry even when no countdown is running.
    RefreshBoad();
}

// May be called again at any time: the constructor, the entity's arrival and record changes all do
// so, and it does nothing without a running countdown.
void AnteroomTileMapItemModel::WatchCountDown() {
    if (!IsCountingDown()) {
        return;
    }
    refreshTimeDown = true;
    // At login the game scene, and so the dispatcher, is not there yet: the entity's arrival starts the ferry.
    if (UpdateMono::Instance()) {
        UpdateMono::RegisterUpdate(boadMoveRegisterKey, {this, &Self::RefreshBoad});
    }
    BuildUpdateInfo();
}

void AnteroomTileMapItemModel::BuildUpdateInfo() {
    if (refreshTimeDown) {
        NotifyPropertyChanged("CountDown");
    }
    RefreshCountDown();
}

void AnteroomTileMapItemModel::OnCountDownEnded() {
    UpdateMono::UnRegisterUpdate(boadMoveRegisterKey);
    // One last refresh after unregistering; with the time passed it sets the ferry to 0 instead of
    // leaving it at its last position.
    RefreshBoad();
    // The state depends on the clock, and no record changes when the wait runs out, so it has to
    // be announced here.
    NotifyPropertiesChanged({"CountDown", "CurAnteroomState"});
}

// The ferry's time runs up to 0: 30 s before the visit it is -30. A visit that is due, or has no
// time set, gives 0.
void AnteroomTileMapItemModel::RefreshBoad() const {
    const Ref<VehicleMoveControl> vehicle = VehicleMoveControl::Instance();
    if (!vehicle) {
        return;
    }
    const double remaining = RemainTimeSpan().TotalSeconds();
    const bool onItsWay = remaining >= 0 && NextVisit() != NoTime;
    vehicle->SetTime(onItsWay ? -static_cast<float>(remaining) : 0);
}

// Changes

void AnteroomTileMapItemModel::OnRecordChanged(Object&, PropertyName name) {
    if (name == "RemainCount") {
        // All of these derive from the remaining count, so bound views would keep old values if
        // one were left out.
        NotifyPropertiesChanged(
            {"RemainCount", "DailyFirst", "TicketMoney", "SimpleDailyRemainString", "DailyRemainString"});
        // The daily reset may come while the ferry is on its way.
        WatchCountDown();
        NotifyPropertyChanged("CurAnteroomState");
    } else if (name == "NextVisit") {
        WatchCountDown();
        NotifyPropertiesChanged({"NextVisit", "CurAnteroomState"});
    }
}

void AnteroomTileMapItemModel::OnZoneChanged(Object&, PropertyName name) {
    if (name == "TouristCount") {
        RefreshTotalTourist();
    } else if (name == "GoldPlus") {
        // Both amounts are computed on reading, so a notification is enough; the tourist total is
        // stored and has to be set.
        NotifyPropertiesChanged({"GoldAmount", "TicketMoney"});
    }
}

// Commands

void AnteroomTileMapItemModel::OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) {
    Base::OstrelTileMapEntity_OnValidPointerClickEvent(pointer);
    ClickBubbleCommand();
}

void AnteroomTileMapItemModel::ClickBubbleCommand() {
    if (const Ref<TouristViewModel> panel = TouristViewModel::Instance()) {
        panel->OpenCommand();
    }
}

// Having nothing to earn is the one refusal that is explained to the player; the others return
// silently.
void AnteroomTileMapItemModel::OpenCommand() {
    if (GoldAmount() <= 0) {
        return ShowToast(Localized(TranslationID::Hint_YK_noAnimal));
    }
    if (CurAnteroomState() != AnteroomState::Normal) {
        return;
    }
    humanCount = HumanCount();
    if (humanCount <= 0) {
        return;
    }
    PlayerCharacter::Instance().LockPlayerMessage(true);
    // Subscribed before the request is sent, so that even an immediate reply is heard.
    ClientService::Instance().ReplyAnteroomOpenEvent.Add(this, &Self::Instance_ReplyAnteroomOpenEvent);
    Server().AnteroomOpen(InstanceID(), humanCount);
}

void AnteroomTileMapItemModel::Instance_ReplyAnteroomOpenEvent(int64_t instanceID, int, InventoryResult result) {
    // The event reports replies for every anteroom. One meant for another leaves this subscription
    // in place.
    if (instanceID != InstanceID()) {
        return;
    }
    ClientService::Instance().ReplyAnteroomOpenEvent.Remove(this, &Self::Instance_ReplyAnteroomOpenEvent);
    if (result == InventoryResult::Success) {
        StartVisit();
    }
    // Undoes the lock from `OpenCommand` after failure as well as success. It comes after
    // `StartVisit`, so the gold cache is set before the lock is lifted.
    PlayerCharacter::Instance().LockPlayerMessage(false);
}

void AnteroomTileMapItemModel::StartVisit() {
    const Ref<TouristViewModel> panel = TouristViewModel::Instance();
    panel->CloseCommand();
    if (const Ref<VisitCameraAnimController> camera = VisitCameraAnimController::Instance()) {
        camera->Play();
    }
    // The server has already counted this visit.
    const bool firstOfDay = RemainCount() + 1 == nestAnteroomItemData->DailyCount;
    const int gold = GoldAmount() * static_cast<int>(firstOfDay ? firstVisitFactor : 1);
    PlayerCharacter::Instance().SetVisitGoldCache(-gold);

    if (const Ref<GameAudioManager> audio = GameAudioManager::Instance()) {
        // The lambda holds a plain pointer, so the pending fade does not keep the audio manager
        // alive.
        audio->FadeOutBgm(Action(audio.Get(), [audio = audio.Get()] { audio->FadeBgm(0, AudioName::Visit); }));
    }
    // Looks the audio manager up when it runs, as it may be gone by the end of the visit.
    const Action onTouristBack([] {
        if (const Ref<GameAudioManager> audio = GameAudioManager::Instance()) {
            audio->StopSingleAudio(AudioName::Visit);
            audio->ChangeBGMAudio();
        }
    });
    // The server learns that the visit is over only through this callback, so the queue has to
    // invoke it.
    const Action onVisitDone(this, [this] { Server().AnteroomClose(InstanceID()); });
    panel->InvokeNewTouristQueue(static_cast<float>(nestAnteroomItemData->OpenTime), gold,
                                 nestAnteroomItemData->TouristInterval, onTouristBack, onVisitDone);
    OstrelAnalyticsManager::Instance()->SendEvent(visitor_data{"1"}, true);
}

void AnteroomTileMapItemModel::AccelerateCommand() {
    if (CurAnteroomState() != AnteroomState::Interval) {
        return;
    }
    // When acceleration costs nothing the request goes straight to the server; otherwise the panel
    // opens first.
    if (AccelerateConsumeAmount() <= 0) {
        Server().AccelerateAnteroom(InstanceID());
    } else {
        AccelerateViewModel::Instance()->OpenAnteroomAccelerate(NextVisit(), InstanceID());
    }
}

} // namespace ostrel
