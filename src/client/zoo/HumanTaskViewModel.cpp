/*
 * Matches waiting work with free keepers through queues of targets and at most one reservation for
 * each keeper. A timed pass walks the queues in a fixed order and reserves the nearest suitable
 * keeper for a target that has none. The target stays queued while its keeper is on the way; the
 * reply to his start ends the reservation and, on success, takes an item, a repair or a cooking
 * block out of its queue. A refused start leaves the target queued, so a later pass can try again.
 */
#include "client/zoo/HumanTaskViewModel.h"

#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/localization/Localization.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "engine/core/Reflect.h"
#include "framework/dispatch/UpdateMono.h"
#include "server/link/ClientService.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

using enum HumanTaskType;

constexpr std::string_view allotKey = "AutoAllotHumanTask";
constexpr TimeSpan allotInterval = TimeSpan::FromSeconds(0.5);
constexpr double feedReservationSeconds = 0.5;

/// In the order in which they get keepers.
constexpr HumanTaskType itemWork[] = {Maintain,  Uproot, Collect_1, Collect_2,       Collect_3,
                                      Collect_4, Fix,    Clean,     CombineLandscape};

// Tasks are compared field by field, and blocks of two enclosures may share a number, so the
// enclosure has to be filled in as well.
HumanTask TaskAt(const DisplayZoneBlockItemModel& block, HumanTaskType type) {
    return {type, block.Block(), block.OwnerDisplayZone()};
}

HumanTask RepairOf(const DisplayZoneItemModel& zone) {
    return {FixedDisplayZone, -1, zone.ItemID()};
}

Ref<HumanTileMapItemModel> FindKeeper(int64_t keeperID) {
    return BagManager::Instance().GetTileMapItemModel<HumanTileMapItemModel>(keeperID);
}

int RefusalText(InventoryResult result) {
    switch (result) {
    case InventoryResult::Busy:
        return TranslationID::Npc_Busy;
    case InventoryResult::NotEnoughHeart:
        return TranslationID::Npc_NoEnoughHeart;
    default:
        return TranslationID::Npc_Unknown;
    }
}

} // namespace

OSTREL_REFLECT(HumanTaskViewModel) {}

void HumanTaskViewModel::Initialize() {
    ClientService::Instance().ReplyStartHumanTaskEvent.Add(this, &Self::Instance_ReplyStartHumanTaskEvent);
    UpdateMono::RegisterLateUpdate(allotKey, {this, &Self::AutoAllotHumanTask}, allotInterval);
}

void HumanTaskViewModel::Release() {
    ClientService::Instance().ReplyStartHumanTaskEvent.Remove(this, &Self::Instance_ReplyStartHumanTaskEvent);
    UpdateMono::UnRegisterLateUpdate(allotKey);
}

bool HumanTaskViewModel::IsQueued(const TileMapItemModel& item, HumanTaskType type) {
    const Ref<HumanTaskViewModel> allocator = Instance();
    return allocator &&
           allocator->ItemQueue(type).Contains(BagManager::Instance().GetTileMapItemModel(item.InstanceID()));
}

// An item may wait in several queues, so each kind in itemWork is tried. The reservation is found
// by the item's ID, whatever the kind of work.
void HumanTaskViewModel::ForgetTarget(const TileMapItemModel& item) {
    for (const HumanTaskType type : itemWork) {
        const HumanTask task{type, item.InstanceID()};
        Dequeue(task);
        Unreserve(task);
    }
}

void HumanTaskViewModel::ForgetTarget(DisplayZoneItemModel& zone) {
    FixDisplayZoneQueue.Remove(&zone);
    Unreserve(RepairOf(zone));
}

// The block can be reserved under two kinds, cooking and serving, and these are different tasks to
// HolderOf, so each is released by itself.
void HumanTaskViewModel::ForgetTarget(DisplayZoneBlockItemModel& block) {
    FeedOrderDoingQueue.Remove(&block);
    FeedQueue.Remove(&block);
    Unreserve(TaskAt(block, FeedOrderDoing));
    Unreserve(TaskAt(block, Feed));
}

std::optional<HumanTask> HumanTaskViewModel::HuamnHaveTask(int64_t keeperID) const {
    const HumanTask* task = WaitHumanTask.Find(keeperID);
    return task ? std::optional(*task) : std::nullopt;
}

// With keeper 7 reserved for cleaning item 42, a question about fixing item 42 also returns 7, so
// no second keeper sets out for it. Away from map items the whole task must match: cooking at a
// block does not count as serving there.
std::optional<int64_t> HumanTaskViewModel::HolderOf(const HumanTask& task) const {
    for (const auto& [keeperID, reserved] : WaitHumanTask) {
        const bool isSameItem =
            task.IsOnMapItem() && reserved.IsOnMapItem() && task.taskItemInstanceID == reserved.taskItemInstanceID;
        if (isSameItem || reserved == task) {
            return keeperID;
        }
    }
    return std::nullopt;
}

// Stale reservations go first, because Allot skips a target that still has a holder. The order of
// the loops is the priority: an administrator reserved for item work is no longer free for a
// repair in the same pass. Cooking draws on feeders alone and does not compete with either.
void HumanTaskViewModel::AutoAllotHumanTask() {
    DropStaleReservations();
    for (const HumanTaskType type : itemWork) {
        AllotItems(type);
    }
    for (const Ref<DisplayZoneItemModel>& zone : FixDisplayZoneQueue) {
        Allot(RepairOf(*zone), zone->CurFeedPoint(), HumanCatgory::Administrator);
    }
    for (const Ref<DisplayZoneBlockItemModel>& block : FeedOrderDoingQueue) {
        // A block that lacks ingredients keeps its place in the queue and is looked at again in
        // the next pass.
        if (block->EnoughRecipeMaterial()) {
            Allot(TaskAt(*block, FeedOrderDoing), block->FeedPoint(), HumanCatgory::Feeder);
        }
    }
}

// Only the keeper's existence is checked. Reservations for a target that goes away are cleared by
// ForgetTarget.
void HumanTaskViewModel::DropStaleReservations() {
    for (const int64_t keeperID : WaitHumanTask.Keys()) {
        if (!FindKeeper(keeperID)) {
            WaitHumanTask.Remove(keeperID);
        }
    }
}

void HumanTaskViewModel::AllotItems(HumanTaskType type) {
    for (const Ref<TileMapItemModel>& item : ItemQueue(type)) {
        // Obstacles and nutrition rooms are always static; anything else is so only while somebody works on it.
        const bool isWorkedOn = item->IsStatic() && !item->Obstacle() && type != Collect_4;
        if (!isWorkedOn && Cast<IWorkTarget>(item)->EnoughHeartFor(type)) {
            const Vector3 point = TileMapGridRoot::Instance()->EntityCellCenter(item->TilePos());
            Allot({type, item->InstanceID()}, point, HumanCatgory::Administrator);
        }
    }
}

// Targets stay queued after they get a keeper, so the test for a holder is what stops the next
// pass from sending another. When nobody is free nothing is recorded, and the target simply waits.
void HumanTaskViewModel::Allot(const HumanTask& task, Vector3 point, HumanCatgory catgory) {
    if (HolderOf(task)) {
        return;
    }
    if (const std::optional<int64_t> keeperID = NearFreeHuman(point, catgory)) {
        WaitHumanTask[*keeperID] = task;
    }
}

std::optional<int64_t> HumanTaskViewModel::NearFreeHuman(Vector3 point, HumanCatgory catgory) const {
    std::optional<int64_t> nearest;
    float leastDistance = 0;
    for (const Ref<HumanTileMapItemModel>& keeper : *BagManager::Instance().HumanTileMapItemModels()) {
        const bool isFree = !WaitHumanTask.Contains(keeper->InstanceID()) && !keeper->IsStatic() && !keeper->BeFog() &&
                            !keeper->Blocked();
        const float distance = Distance(point, keeper->StandingPos());
        // The starting distance of 0 means nothing until a keeper has been found, hence the test
        // of nearest before the comparison. With free keepers at distances 5, 3 and 3, the second
        // is returned.
        if (isFree && keeper->HumanCatgory() == catgory && (!nearest || distance < leastDistance)) {
            nearest = keeper->InstanceID();
            leastDistance = distance;
        }
    }
    return nearest;
}

void HumanTaskViewModel::ClaimTask(int64_t keeperID, HumanTaskType type, int64_t targetID) {
    const Ref<IWorkTarget> target = BagManager::Instance().GetTileMapItemModel<IWorkTarget>(targetID);
    // The reservation is made only if the work now waits. Otherwise the keeper keeps whatever he
    // had before.
    if (target && target->RequestWork(type)) {
        Reassign({type, targetID}, keeperID);
    }
}

void HumanTaskViewModel::ClaimTask(int64_t keeperID, HumanTaskType type, const std::string& zoneID) {
    if (type != FixedDisplayZone) {
        return;
    }
    const Ref<DisplayZoneItemModel> zone = GameStateManager::Instance().GetDisplayZoneItemModel(zoneID);
    zone->FixedCommand();
    // The command may leave the enclosure unqueued, so the queue itself is asked before the keeper
    // is bound to the repair.
    if (FixDisplayZoneQueue.Contains(zone)) {
        Reassign(RepairOf(*zone), keeperID);
    }
}

// The old holder must be released before the new entry is written: in the other order, HolderOf
// could find the new keeper and remove him instead. An earlier reservation of this keeper is
// overwritten, which leaves its target open to others.
void HumanTaskViewModel::Reassign(const HumanTask& task, int64_t keeperID) {
    Unreserve(task);
    WaitHumanTask[keeperID] = task;
}

void HumanTaskViewModel::Unreserve(const HumanTask& task) {
    if (const std::optional<int64_t> holder = HolderOf(task)) {
        WaitHumanTask.Remove(*holder);
    }
}

void HumanTaskViewModel::CancelTask(int64_t keeperID, const HumanTask& task) {
    if (WaitHumanTask.Remove(keeperID)) {
        Dequeue(task);
    }
}

// Targets are matched by their IDs, so a task built from a server reply is enough and no model is
// needed. A kind that has no queue here changes nothing.
void HumanTaskViewModel::Dequeue(const HumanTask& task) {
    const HumanTaskType type = task.humanTaskType;
    if (task.IsOnMapItem()) {
        ItemQueue(type).RemoveWhere([&](const auto& item) { return item->InstanceID() == task.taskItemInstanceID; });
    } else if (type == FixedDisplayZone) {
        FixDisplayZoneQueue.RemoveWhere([&](const auto& zone) { return zone->ItemID() == task.taskItemID; });
    } else if (type == FeedOrderDoing || type == Feed) {
        auto& queue = type == Feed ? FeedQueue : FeedOrderDoingQueue;
        queue.RemoveWhere([&](const auto& block) { return TaskAt(*block, type) == task; });
    }
}

void HumanTaskViewModel::Instance_ReplyStartHumanTaskEvent(int64_t taskItemInstanceID, const std::string& taskItemID,
                                                           int64_t keeperID, HumanTaskType type,
                                                           InventoryResult result) {
    // This has to come before OnWorkStarted, since AddFeedTask may give the same keeper a new
    // reservation that a later removal would wipe out.
    WaitHumanTask.Remove(keeperID);
    if (const Ref<HumanTileMapItemModel> keeper = FindKeeper(keeperID); keeper && type != Feed) {
        keeper->tryHumanTaskLock = false;
    }
    if (result == InventoryResult::Success) {
        OnWorkStarted({type, taskItemInstanceID, taskItemID}, keeperID);
    } else {
        ToastController::Instance()->Show(Localized(RefusalText(result)));
    }
}

void HumanTaskViewModel::OnWorkStarted(const HumanTask& task, int64_t keeperID) {
    if (task.IsOnMapItem()) {
        Dequeue(task);
    } else if (task.humanTaskType == FixedDisplayZone) {
        GameAudioManager::Play(AudioName::FixDisplayZone);
        Dequeue(task);
    } else if (task.humanTaskType == FeedOrderDoing) {
        // The loop runs over a copy because it removes from the queue. The block is taken out
        // before its state is refreshed, so the refresh no longer finds it waiting.
        for (const Ref<DisplayZoneBlockItemModel>& block : FeedOrderDoingQueue.ToList()) {
            if (TaskAt(*block, FeedOrderDoing) == task) {
                FeedOrderDoingQueue.Remove(block);
                block->RefreshFeedState();
            }
        }
    } else if (task.humanTaskType == Feed) {
        AddFeedTask(keeperID);
    } else {
        Log::Error("A keeper has started work of the unknown type {0}", task.humanTaskType);
    }
}

// Reserves the keeper for the first queued block that has its ingredients and no cook on the way.
// While that entry stands, NearFreeHuman passes him over; the timer lifts it after half a second.
// If no block qualifies, he is free at once.
void HumanTaskViewModel::AddFeedTask(int64_t keeperID) {
    for (const Ref<DisplayZoneBlockItemModel>& block : FeedQueue) {
        if (block->EnoughRecipeMaterial() && !HolderOf(TaskAt(*block, FeedOrderDoing))) {
            WaitHumanTask[keeperID] = TaskAt(*block, Feed);
            const Action lapse(this, [this, keeperID] { WaitHumanTask.Remove(keeperID); });
            TimeService::Instance()->StartTask(TimeService::CreateScheduledAction(lapse, feedReservationSeconds));
            return;
        }
    }
}

} // namespace ostrel
