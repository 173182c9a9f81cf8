// Paying to finish at once. A speed-up moves the due time to now; the work then ends as it always does.

#include "server/rules/LocalServerService.h"

namespace ostrel {

// Charges for the remaining seconds and tells whether the work may be finished. It moves no due
// time; that is left to the caller, after a true result.
bool LocalServerService::DoAccelerate(double remainTime, Reason reason) {
    const Row<AccelerateConsume> price = gameData->GetAccelerateConsume(remainTime);
    if (!price || price->Consume <= 0) {
        // A missing price row refuses, while a row that costs 0 or less lets the speed-up through
        // for free.
        return static_cast<bool>(price);
    }
    if (!CanAfford(price->Currency, price->Consume)) {
        return false;
    }
    Spend(price->Currency, price->Consume, reason);
    return true;
}

// The common check and payment for a speed-up. It throws a Refusal, so it must run inside an
// Attempt and before the caller writes the new due time.
void LocalServerService::BuyTimeUntil(DateTime dueTime, Reason reason) {
    // Work that was never started or is already due is refused here, so nobody pays for time that
    // is not left.
    Require(IsUnderWay(dueTime) && !gameData->accelerateConsumeDictionary.IsEmpty());
    // A due time 90 seconds ahead is priced as 90. A missing price row and too small a balance
    // both give NotEnoughRuble.
    Require(DoAccelerate(SecondsUntil(dueTime), reason), InventoryResult::NotEnoughRuble);
}

// Picks the kind of work by task type. The helpers throw their refusals through to this Attempt,
// which skips PublishAll, and the reply after it is raised either way.
void LocalServerService::AccelerateHumanTask(int64_t humanInstanceID, HumanTaskType humanTaskType) {
    const InventoryResult result = Attempt([&] {
        const Keeper keeper = RequireKeeper(humanInstanceID);
        RequireEntity(humanInstanceID);
        if (humanTaskType == HumanTaskType::FixedDisplayZone) {
            AccelerateZoneRepair(keeper);
        } else if (humanTaskType == HumanTaskType::FeedOrderDoing) {
            AccelerateFeeding(keeper);
        } else {
            // A task type that has no job kind is refused with Fail before the dereference.
            AccelerateJob(*Require(FindJobKind(humanTaskType)), keeper);
        }
        PublishAll();
    });
    clientService->RaiseReplyAccelerateHumanTaskEvent(humanInstanceID, humanTaskType, result);
}

void LocalServerService::AccelerateJob(const JobKind& kind, const Keeper& keeper) {
    const Ref<KeeperJob> job = RequireCurrentJob(kind, keeper);
    Require(IsUnderWay(job->DueTime()));
    // Jobs do not go through BuyTimeUntil: they answer a failed payment with NotEnoughDiamond and
    // charge under the default reason.
    Require(DoAccelerate(SecondsUntil(job->DueTime())), InventoryResult::NotEnoughDiamond);

    job->SetDueTime(TimeUtility::Now());
    // The old task still waits for the old due time, and TaskTable::Begin does nothing for a key
    // that has a task. Stopping it first lets the new one take the moved time.
    JobTasks(kind.type).Stop(job->target.InstanceID());
    BeginJobTask(kind, job);
}

// Only the saved time moves here; no timed task is restarted.
void LocalServerService::AccelerateZoneRepair(const Keeper& keeper) {
    const DisplayZone zone = RequireZone(keeper.human->FixDisplayZoneItemID());
    BuyTimeUntil(zone.record->NextFixDone(), Reason::Out_FixDisplayZone);
    zone.record->SetNextFixDone(TimeUtility::Now());
}

void LocalServerService::AccelerateFeeding(const Keeper& keeper) {
    const HumanFeedData& feed = keeper.human->HumanFeed();
    const ZoneBlock block = RequireBlock(RequireZone(feed.feedDispalyZone), feed.block);
    // The block must be in the hands of this very keeper. Otherwise the request fails before
    // anything is paid.
    Require(block.FeedData().curHuman == keeper.item->InstanceID());
    BuyTimeUntil(block.FoodDoneTime());
    // The same keeper is written back, so only the done time really changes.
    block.SetFeeding(keeper.item->InstanceID(), TimeUtility::Now());
}

void LocalServerService::AccelerateReapCrop(int64_t instanceID) {
    const InventoryResult result = Attempt([&] {
        const Ref<CropTileMapItem> crop = RequireCrop(RequireEntity(instanceID)).first;
        BuyTimeUntil(crop->NextReap());

        crop->SetNextReap(TimeUtility::Now());
        // Stop must come before Begin, or the crop would keep its task for the former time.
        growTaskDic->Stop(instanceID);
        BeginGrowTask(instanceID);
        Publish({Doc::Player, Doc::Inventory});
    });
    clientService->RaiseReplyAccelerateReapCropEvent(instanceID, result);
}

void LocalServerService::AccelerateLandscapeCollectInterval(int64_t instanceID) {
    const InventoryResult result = Attempt([&] {
        const MapEntity entity = RequireEntity(instanceID);
        // Record and row are both required before the payment, so an unknown building costs
        // nothing.
        const auto building = RequireRecord(inventory->LandscapeBuildTileMapItems().Get(instanceID));
        RequireLandscapeRow(entity.ItemID());
        BuyTimeUntil(building->NextIntervalDone());

        building->SetNextIntervalDone(TimeUtility::Now());
        // As with crops, the pending task has to go before one for the new time can begin.
        collect3IntervalTaskDic->Stop(instanceID);
        BeginCollect3IntervalTask(instanceID);
        Publish({Doc::Player, Doc::Inventory});
    });
    clientService->RaiseReplyAccelerateLandscapeCollectIntervalEvent(instanceID, result);
}

void LocalServerService::AcceleratePanOrder(int64_t panInstanceID) {
    const InventoryResult result = Attempt([&] {
        const auto [pan, recipe] = RequirePanOrder(panInstanceID);
        // Checked here as well as in BuyTimeUntil, because the free case skips that call and an
        // idle pan must not be given a done time.
        Require(pan->NextDoneTime() != NoTime);
        const Ref<RecipeState> cooked = state->RecipeStates().Get(recipe->ItemID);
        // The free speed-up needs an existing recipe record with no cooking counted: Times of 0 is
        // free, 1 is paid. Without a record the player pays.
        const bool isFree = recipe->ItemID == Config::FreeFirstRecipe && cooked && cooked->Times() <= 0;
        if (!isFree) {
            BuyTimeUntil(pan->NextDoneTime());
        }
        pan->SetNextDoneTime(TimeUtility::Now());
        Publish({Doc::Player, Doc::Inventory});
    });
    clientService->RaiseReplyAcceleratePanOrderEvent(panInstanceID, result);
}

void LocalServerService::AccelerateAnteroom(int64_t instanceID) {
    const InventoryResult result = Attempt([&] {
        const Ref<AnteroomTileMapItem> anteroom = RequireAnteroom(instanceID).first;
        // Throws before the next line when no visit is being waited for or the payment fails, so
        // the visit time then stays as it was.
        BuyTimeUntil(anteroom->NextVisit());
        anteroom->SetNextVisit(TimeUtility::Now());
        Publish({Doc::Player, Doc::Inventory});
    });
    clientService->RaiseReplyAccelerateAnteroomEvent(instanceID, result);
}

} // namespace ostrel
