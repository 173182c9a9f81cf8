/*
 * Works out where a piece of work stands from its due time and the keepers' queues, and handles
 * the claims, speed-ups, life markers and effects that go with it. A due time of `NoTime` means
 * that the work has not started. `WatchMap` has to run before a claim is answered, since it
 * subscribes the handler that unlocks the input.
 */
#include "client/world/items/TimedItemModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/shop/AccelerateViewModel.h"
#include "client/world/EntityLifeItemModel.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/zoo/HumanTaskViewModel.h"
#include "engine/core/Reflect.h"
#include "framework/utility/TimeUtility.h"
#include "server/link/ClientService.h"

namespace ostrel {

OSTREL_REFLECT(TimedItemModel) {
    OSTREL_READ_ONLY(ReapLife);
}

TimedItemModel::TimedItemModel(int64_t instanceID) : Base(instanceID), reapLife(New<Lives>()) {}

void TimedItemModel::WatchMap() {
    StartCountDownTick();
    TileMapItemViewModel::Init_Instance()->PropertyChanged.Add(this,
                                                               &Self::TileMapItemViewModelInstance_PropertyChanged);
    ClientService& client = ClientService::Instance();
    // The three replies carry the same parameters, so one handler serves them all.
    for (auto* reply : {&client.ReplyEndCollectEvent, &client.ReplyReapCropEvent, &client.ReplyUprootCropEvent}) {
        reply->Add(this, &Self::OnClaimAnswered);
    }
}

void TimedItemModel::Release() {
    Base::Release();
    if (const Ref<TileMapItemViewModel> registry = TileMapItemViewModel::Init_Instance()) {
        registry->PropertyChanged.Remove(this, &Self::TileMapItemViewModelInstance_PropertyChanged);
    }
}

void TimedItemModel::TileMapItemViewModelInstance_PropertyChanged(Object&, PropertyName name) {
    if (name == "OverritePutableSum") {
        NotifyPropertyChanged("EnoughEmptyGetPoolReward");
    }
}

void TimedItemModel::OnClaimAnswered(int64_t instanceID, CellSet, InventoryResult) {
    // The events also reach the other items that watch the map, hence the comparison. The result
    // is not looked at: a refusal unlocks the input as well.
    if (instanceID == InstanceID()) {
        inputLock = false;
    }
}

bool TimedItemModel::IsRunning(DateTime doneTime) {
    return doneTime != NoTime && TimeUtility::Now() < doneTime;
}

TimedItemModel::Phase TimedItemModel::PhaseOf(HumanTaskType type, DateTime doneTime) const {
    // A due time outranks the queue, which is asked only when there is none. Work due at 12:00:00
    // is Running at 11:59:59 and Done at 12:00:00 exactly.
    if (doneTime != NoTime) {
        return IsRunning(doneTime) ? Phase::Running : Phase::Done;
    }
    return HumanTaskViewModel::IsQueued(*this, type) ? Phase::Queued : Phase::Ready;
}

TimeSpan TimedItemModel::RemainOf(DateTime doneTime, int seconds) {
    // Work of 60 seconds that has not begun gives 60 seconds. Once the due time has passed, the
    // result stays at zero and does not turn negative.
    return doneTime == NoTime ? TimeSpan::FromSeconds(seconds)
                              : std::max(doneTime - TimeUtility::Now(), TimeSpan::Zero());
}

bool TimedItemModel::HasHearts(int count) {
    return PlayerCharacter::Instance().HeartAmount() >= count;
}

bool TimedItemModel::CheckNpcState(int hearts) {
    return TileMapItemViewModel::Instance()->CheckNpcState([hearts] { return HasHearts(hearts); });
}

void TimedItemModel::Enqueue(HumanTaskType type) {
    HumanTaskViewModel::Instance()->ItemQueue(type).Add(this);
}

void TimedItemModel::AccelerateWork(HumanTaskType type, DateTime doneTime, int64_t keeperID) const {
    if (AccelerateConsumeAmount() <= 0) {
        Server().AccelerateHumanTask(keeperID, type);
    } else {
        AccelerateViewModel::Instance()->OpenHumanTaskAccelerate(doneTime, keeperID, type);
    }
}

void TimedItemModel::TapToClaim(PointerEvent* pointer, bool isReady, const Action& claim) {
    if (isReady) {
        claim(); // First, since the tap's own animation locks the input.
    } else {
        SetShowInfo(!ShowInfo());
    }
    Base::OstrelTileMapEntity_OnValidPointerClickEvent(pointer);
}

void TimedItemModel::RefreshLife(int count, int remaining) {
    // The markers are made anew only when their number changes; otherwise the same objects are
    // updated in place.
    if (reapLife->Count() != count) {
        reapLife->Clear();
        for (int i = 0; i < count; ++i) {
            reapLife->Add(New<EntityLifeItemModel>());
        }
    }
    for (int i = 0; i < count; ++i) {
        // With a count of 3 and 2 remaining, markers 0 and 1 are full, 1 is the current one and 2
        // is empty. With none remaining, no marker is current.
        reapLife->At(i)->SetFull(i < remaining);
        reapLife->At(i)->SetCurrent(i == remaining - 1);
    }
}

void TimedItemModel::ShowEffect(Weak<SceneObject>& effect, const Ref<SceneObject>& pattern, bool shown) const {
    if (!shown) {
        DestroyEffect(effect);
    } else if (!effect && entity) {
        effect = CreateEffect(pattern);
    }
}

void TimedItemModel::DestroyEffect(Weak<SceneObject>& effect) {
    if (effect) {
        // The reference is cleared before the object goes, so a later `ShowEffect` finds it empty
        // and can make a new one.
        std::exchange(effect, nullptr)->Destroy();
    }
}

} // namespace ostrel
