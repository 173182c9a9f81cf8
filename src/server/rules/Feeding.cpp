// An animal on show orders a dish; a keeper makes it and serves it; the player claims the reward.

#include "server/rules/LocalServerService.h"

namespace ostrel {

void LocalServerService::BeginDisplayZoneBlockRecipeRefreshTasks() {
    for (const DisplayZone& zone : Zones()) {
        for (const ZoneBlock& block : zone.Blocks()) {
            BeginDisplayZoneBlockRecipeRefreshTask(block);
        }
    }
}

// Does nothing while an order stands, so the old order must be cleared before this is called. The
// recipes are read now and not when the timer fires: one unlocked during the wait cannot be drawn
// for this order.
void LocalServerService::BeginDisplayZoneBlockRecipeRefreshTask(const ZoneBlock& block) {
    const List<std::string> recipes = UnlockedRecipes();
    if (block.FeedData().HasOrder() || recipes.IsEmpty()) {
        return;
    }
    const auto order = [this, block, recipes] {
        block.SetOrder(recipes[random.Range(0, recipes.Count())]);
        Publish({Doc::State});
    };
    displayZoneBlockRecipeRefreshTaskDic->Begin(block.Key(), block.NextOrderTime(), Action(this, order));
}

void LocalServerService::StopDisplayZoneBlockRecipeRefreshTask(const ZoneBlock& block) {
    displayZoneBlockRecipeRefreshTaskDic->Stop(block.Key());
}

void LocalServerService::RefreshDisplayZoneBlockRecipeNow(const std::string& itemID, int block) {
    const InventoryResult result = Attempt([&] {
        const ZoneBlock refreshed = RequireBlock(RequireZone(itemID), block);
        StopDisplayZoneBlockRecipeRefreshTask(refreshed);
        refreshed.ClearOrder(TimeUtility::Now());
        Publish({Doc::State});
        BeginDisplayZoneBlockRecipeRefreshTask(refreshed);
    });
    // Raised outside the attempt, so the client gets an answer to a refused request as well.
    clientService->RaiseReplyRefreshDisplayZoneBlockRecipeNowEvent(itemID, block, result);
}

/// Refuses while the block has no animal or no order, and while a keeper is seeing to it.
Row<FoodData> LocalServerService::RequireOrderedFood(const ZoneBlock& block) const {
    const DisplayZoneBlockFeedData feed = block.FeedData();
    Require(inventory->GetTileMapItem(block.Entity()) && feed.curHuman <= 0 && feed.HasOrder());
    return Require(gameData->GetFoodData(Require(gameData->GetRecipeData(feed.recipeID))->RecipeFood));
}

// The block's keeper and FoodDoneTime together tell the stage of an order. No keeper and no time
// means it waits to be made; a keeper and a time, that it is being made; a time without a keeper,
// that it has been served. This method makes the first step, StartFeedHumanTask the second, and
// EndDisplayZoneBlockFeed clears both.
void LocalServerService::StartFeedOrderDoingHumanTask(const std::string& itemID, int64_t block, int64_t keeperID) {
    const DisplayZone zone = RequireZone(itemID);
    const Keeper keeper = RequireFreeKeeper(keeperID);
    const ZoneBlock fed = RequireBlock(zone, block);
    const Row<FoodData> food = RequireOrderedFood(fed);
    // An order that has been served stays on the block until its reward is claimed.
    Require(fed.FoodDoneTime() == NoTime);
    // Comes after the other checks, so that a request they refuse costs no ingredients.
    SpendIngredients(*food);

    inventory->GetTileMapItem(fed.Entity())->SetIsStatic(true);
    keeper.item->SetIsStatic(true);
    keeper.human->SetHumanFeed({itemID, fed.Number()});
    fed.SetFeeding(keeperID, SecondsFromNow(food->Time));
    Publish({Doc::Inventory, Doc::State});
}

void LocalServerService::StartFeedHumanTask(const std::string& itemID, int64_t block, int64_t keeperID) {
    const DisplayZone zone = RequireZone(itemID);
    const Keeper keeper = RequireKeeper(keeperID);
    RequireKeeperRows(keeper);
    const ZoneBlock fed = RequireBlock(zone, block);
    // Keeper and block each name the other, and both must agree before the dish counts as served.
    Require(keeper.human->HumanFeed() == HumanFeedData{itemID, fed.Number()});
    Require(fed.FeedData().curHuman == keeperID && IsDue(fed.FoodDoneTime()));

    keeper.item->SetIsStatic(false);
    keeper.human->SetHumanFeed({"", -1});
    // The keeper is let go but the time is kept, since it is what marks the order as served and
    // stops it from being made again.
    fed.SetFeeding(NoInstance, fed.FoodDoneTime());
    PostEvent(KPIType::CompletedOrder, 1);
    Publish({Doc::Inventory, Doc::State});
}

void LocalServerService::EndDisplayZoneBlockFeed(const std::string& itemID, int block, CellSet emptyPos) {
    const InventoryResult result = Attempt([&] {
        const DisplayZone zone = RequireZone(itemID);
        const ZoneBlock fed = RequireBlock(zone, block);
        const Row<FoodData> food = RequireOrderedFood(fed);
        Require(IsDue(fed.FoodDoneTime()));
        // Room for the rewards is checked while the order is still whole; after the next steps
        // there would be nothing left to claim.
        RequireCellsFor(food->Rewards, emptyPos);
        // Not null here, as RequireOrderedFood has already looked up the same entity.
        const Ref<TileMapItem> animal = inventory->GetTileMapItem(fed.Entity());

        fed.SetFeeding(NoInstance, NoTime);
        fed.AwaitNextOrder();
        HandOut(food->Rewards, emptyPos, Reason::In_Feed);
        if (!DisplayZoneEntitysAllLast(zone)) {
            animal->SetIsStatic(false);
        }
        PublishAll();
        // Has to follow AwaitNextOrder, because a block that still has its order gets no new
        // timer.
        BeginDisplayZoneBlockRecipeRefreshTask(fed);
    });
    clientService->RaiseReplyEndDisplayZoneBlockFeedEvent(itemID, block, emptyPos, result);
}

} // namespace ostrel
