// The course of a keeper's job on a map item, whatever its kind: the start, the timed task, the stop, the end.

#include "server/rules/LocalServerService.h"

namespace ostrel {

namespace {

// Ties keeper and target together from both sides: the job's record names the keeper and the
// keeper's record names the target. BeginJobTask starts a timer only when the two agree, so
// neither may be set alone.
void Assign(const JobKind& kind, KeeperJob& job, const Keeper& keeper) {
    job.target.item->SetIsStatic(true);
    keeper.item->SetIsStatic(true);
    job.SetKeeperID(keeper.item->InstanceID());
    kind.assignment.Set(*keeper.human, job.target.InstanceID());
}

void Release(const JobKind& kind, KeeperJob& job, const Keeper& keeper) {
    // The target goes back to what its row says, not simply to movable: one whose row has Obstacle
    // set stays static after the work, while any other can be moved again.
    job.target.item->SetIsStatic(job.target.row->Obstacle);
    keeper.item->SetIsStatic(false);
    job.SetKeeperID(NoInstance);
    kind.assignment.Set(*keeper.human, NoInstance);
}

} // namespace

// A keeper can be busy in three ways: feeding, which counts only when an enclosure is named and
// the block number is valid; repairing an enclosure; or holding an assignment of some job kind.
bool LocalServerService::IsNpcWorking(const HumanTileMapItem& human) {
    const HumanFeedData& feed = human.HumanFeed();
    const bool isFeeding = !feed.feedDispalyZone.empty() && DisplayZone::HasBlock(feed.block);
    return isFeeding || !human.FixDisplayZoneItemID().empty() ||
           JobKinds().Any([&](const JobKind& kind) { return kind.assignment.Get(human) != NoInstance; });
}

// Expects the ID of a real item. An idle keeper's assignments hold NoInstance, so asking about
// NoInstance would match them.
bool LocalServerService::IsInvolvedInWork(int64_t instanceID) const {
    return inventory->HumanTileMapItems().Values().Any([&](const Ref<HumanTileMapItem>& human) {
        if (human->InstanceID() == instanceID) {
            return IsNpcWorking(*human);
        }
        return JobKinds().Any([&](const JobKind& kind) { return kind.assignment.Get(*human) == instanceID; });
    });
}

Keeper LocalServerService::RequireKeeper(int64_t instanceID) const {
    return {RequireRecord(inventory->GetTileMapItem(instanceID)),
            RequireRecord(inventory->HumanTileMapItems().Get(instanceID))};
}

void LocalServerService::RequireKeeperRows(const Keeper& keeper) const {
    RequireRow(gameData->GetTileMapItemData(keeper.item->ItemID()));
    RequireRow(gameData->GetHumanTileMapItemData(keeper.item->ItemID()));
}

Keeper LocalServerService::RequireFreeKeeper(int64_t instanceID) const {
    const Keeper keeper = RequireKeeper(instanceID);
    // Checked ahead of the static flag because Assign makes a working keeper static; the other way
    // round, a busy keeper would be refused without the Busy result.
    Require(!IsNpcWorking(*keeper.human), InventoryResult::Busy);
    RequireKeeperRows(keeper);
    Require(!keeper.item->IsStatic());
    return keeper;
}

// Finds the target through the keeper's own assignment, so a request that gives just the keeper
// and the kind of work is enough.
Ref<KeeperJob> LocalServerService::RequireCurrentJob(const JobKind& kind, const Keeper& keeper) const {
    return kind.open(*inventory, RequireEntity(kind.assignment.Get(*keeper.human)));
}

void LocalServerService::StartHumanTask(int64_t taskItemInstanceID, const std::string& taskItemID,
                                        int64_t humanInstanceID, HumanTaskType humanTaskType) {
    // Work in an enclosure names the enclosure by its ID, and a block by its number in place of an instance ID.
    const InventoryResult result = Attempt([&] {
        switch (humanTaskType) {
        case HumanTaskType::FixedDisplayZone:
            return StartFixedDisplayZoneHumanTask(taskItemID, humanInstanceID);
        case HumanTaskType::FeedOrderDoing:
            return StartFeedOrderDoingHumanTask(taskItemID, taskItemInstanceID, humanInstanceID);
        case HumanTaskType::Feed:
            return StartFeedHumanTask(taskItemID, taskItemInstanceID, humanInstanceID);
        // A type that has no job kind also lands here, and StartJob refuses it when FindJobKind
        // gives null.
        default:
            return StartJob(humanTaskType, taskItemInstanceID, humanInstanceID);
        }
    });
    // A successful feeding is answered with NoInstance and an empty item ID, while a refused one
    // echoes both values as they were sent.
    const bool hasFed = humanTaskType == HumanTaskType::Feed && result == InventoryResult::Success;
    const bool namesNoTarget = hasFed || humanTaskType == HumanTaskType::FixedDisplayZone;
    clientService->RaiseReplyStartHumanTaskEvent(namesNoTarget ? NoInstance : taskItemInstanceID,
                                                 hasFed ? "" : taskItemID, humanInstanceID, humanTaskType, result);
}

void LocalServerService::StartJob(HumanTaskType type, int64_t targetID, int64_t keeperID) {
    RequireRecord(inventory->GetTileMapItem(keeperID));
    const MapEntity target = RequireEntity(targetID);
    const Keeper keeper = RequireFreeKeeper(keeperID);
    const JobKind& kind = *Require(FindJobKind(type));
    const Ref<KeeperJob> job = kind.open(*inventory, target);
    // The target must be free in both senses: no timer of this kind runs on it, and no keeper is
    // assigned to it under any kind.
    Require(!JobTasks(type).Contains(targetID) && !IsInvolvedInWork(targetID));
    const JobTerms terms = job->Terms();
    // Payment follows the checks above, so a refusal by one of them costs no hearts.
    PayForJob(terms);

    // The assignment, the static flags and the due time must all be set before BeginJobTask, which
    // reads them and silently returns without a timer if the first two do not fit.
    Assign(kind, *job, keeper);
    job->OnStarted();
    job->SetDueTime(SecondsFromNow(terms.seconds));
    BeginJobTask(kind, job);
    PublishAll();
}

void LocalServerService::PayForJob(const JobTerms& terms) {
    // No value means free work, which skips the block; a value of 0 still passes through the
    // spending and the report.
    if (terms.hearts) {
        Require(CanAffordHeart(*terms.hearts), InventoryResult::NotEnoughHeart);
        DoUseHeart(*terms.hearts, terms.reason);
        ReportSpending(AnalyticsResType::Energy, terms.secondReason, *terms.hearts, Hearts().Amount());
    }
}

void LocalServerService::StopHumanTask(int64_t humanInstanceID, HumanTaskType humanTaskType) {
    const InventoryResult result = Attempt([&] {
        const JobKind& kind = *Require(FindJobKind(humanTaskType));
        Require(kind.traits.canBeStopped);
        const Keeper keeper = RequireKeeper(humanInstanceID);
        RequireEntity(humanInstanceID);
        const Ref<KeeperJob> job = RequireCurrentJob(kind, keeper);
        // Work whose time has come can no longer be stopped, even if its timer has yet to run.
        Require(!IsDue(job->DueTime()));

        Release(kind, *job, keeper);
        job->SetDueTime(NoTime);
        job->OnStopped();
        // The timer is keyed by the target's ID, not the keeper's, just as BeginJobTask registered
        // it.
        JobTasks(kind.type).Stop(job->target.InstanceID());
        Publish({Doc::Inventory});
    });
    clientService->RaiseReplyStopHumanTaskEvent(humanInstanceID, humanTaskType, result);
}

// Makes the table for a type on first use, so even a mere Contains check can add an empty one.
LocalServerService::ItemTasks& LocalServerService::JobTasks(HumanTaskType type) {
    Ref<ItemTasks>& tasks = jobTaskDics[type];
    if (!tasks) {
        tasks = New<ItemTasks>();
    }
    return *tasks;
}

void LocalServerService::BeginJobTasks(HumanTaskType type) {
    // The pointer is not checked, so the type must be one that JobKinds lists, as in the loop of
    // ResumeTimedTasks.
    const JobKind& kind = *FindJobKind(type);
    for (const int64_t targetID : kind.targets(*inventory)) {
        // A target whose row is gone is passed over.
        Attempt([&] { BeginJobTask(kind, kind.open(*inventory, RequireEntity(targetID))); });
    }
}

// Serves both a fresh start and the resuming at launch, where saved records may no longer fit
// together; such a job is passed over without a refusal.
void LocalServerService::BeginJobTask(const JobKind& kind, const Ref<KeeperJob>& job) {
    const int64_t targetID = job->target.InstanceID();
    const Keeper keeper{inventory->GetTileMapItem(job->KeeperID()),
                        inventory->HumanTileMapItems().Get(job->KeeperID())};
    if (!keeper.item || !keeper.human || kind.assignment.Get(*keeper.human) != targetID) {
        return;
    }
    const bool isInPlace = keeper.item->IsStatic() && (job->target.item->IsStatic() || !kind.traits.needsStaticTarget);
    if (!isInPlace || JobTasks(kind.type).Contains(targetID)) {
        return;
    }
    // The kind is held by reference until the timer ends, so it must be an entry of the lasting
    // JobKinds list, never a local copy. The job is held by its Ref and stays alive with the
    // timer.
    const auto finish = [this, &kind, job, keeper] { FinishJob(kind, *job, keeper); };
    JobTasks(kind.type).Begin(targetID, job->DueTime(), Action(this, finish));
    PostEvent(KPIType::WorkTimes, 1);
}

void LocalServerService::FinishJob(const JobKind& kind, KeeperJob& job, const Keeper& keeper) {
    // Comes before OnFinished and outside the check below, so the keeper is freed even when the
    // target has left the map.
    Release(kind, job, keeper);
    // A target that has been turned into something else meanwhile has nowhere to keep a yield.
    if (inventory->TileMapItems().Contains(job.target.InstanceID())) {
        job.OnFinished(*this);
    }
    if (kind.traits.changesState) {
        Publish({Doc::Inventory, Doc::State});
    } else {
        Publish({Doc::Inventory});
    }
}

void LocalServerService::RequireJobFinished(HumanTaskType type, int64_t targetID, DateTime dueTime) {
    // The due time can pass shortly before the timer's callback runs, so the clock alone does not
    // prove that FinishJob has released the keeper and called OnFinished.
    Require(IsDue(dueTime) && !JobTasks(type).Contains(targetID));
}

} // namespace ostrel
