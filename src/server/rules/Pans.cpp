// A pan offers one of the player's recipes at a time, and cooks it from ingredients.

#include "server/rules/LocalServerService.h"

namespace ostrel {

void LocalServerService::CheckInitFragment() {
    for (const std::string& itemID : gameData->fragmentItemDataDictionary.Keys()) {
        AddIfMissing(inventory->FragmentItems(), itemID);
    }
}

void LocalServerService::CheckRecipeState() {
    for (const std::string& itemID : gameData->recipeDataDictionary.Keys()) {
        AddIfMissing(state->RecipeStates(), itemID);
    }
}

// A saved state may name a recipe that the game data lacks. Offering it would block the pan, since
// RequirePanOrder needs its row and the refresh skips a pan that has a recipe.
List<std::string> LocalServerService::UnlockedRecipes() const {
    return state->RecipeStates().Keys().Where([&](const std::string& recipeID) {
        return state->RecipeStates().At(recipeID)->Unlock() && gameData->recipeDataDictionary.Contains(recipeID);
    });
}

void LocalServerService::BeginRefreshOrderTasks() {
    for (const int64_t pan : inventory->PanTileMapItems().Keys()) {
        BeginRefreshOrderTask(pan);
    }
}

// Only a pan without a recipe gets a new offer. While no recipe is unlocked nothing is scheduled,
// so this has to be called again later.
void LocalServerService::BeginRefreshOrderTask(int64_t instanceID) {
    const Ref<PanTileMapItem> pan = inventory->PanTileMapItems().Get(instanceID);
    if (!pan || !pan->RecipeID().empty()) {
        return;
    }
    if (const List<std::string> recipes = UnlockedRecipes(); !recipes.IsEmpty()) {
        // The list is captured by value, so a recipe unlocked during the wait is not part of this
        // draw.
        const auto offer = [this, pan, recipes] {
            pan->SetRecipeID(recipes[random.Range(0, recipes.Count())]);
            Publish({Doc::Inventory});
        };
        panOrderRefreshTaskDic->Begin(instanceID, SecondsFromNow(Config::PanOrderRefreshTime), Action(this, offer));
    }
}

// An empty recipe ID means that the pan still waits for an offer, so neither starting nor ending
// an order gets past this.
std::pair<Ref<PanTileMapItem>, Row<RecipeData>> LocalServerService::RequirePanOrder(int64_t instanceID) const {
    Require(inventory->GetTileMapItem(instanceID), InventoryResult::InvalidItemID);
    const Ref<PanTileMapItem> pan = RequireRecord(inventory->PanTileMapItems().Get(instanceID));
    Require(!pan->RecipeID().empty());
    return {pan, RequireRow(gameData->GetRecipeData(pan->RecipeID()))};
}

void LocalServerService::StartPanOrder(int64_t panInstanceID) {
    const InventoryResult result = Attempt([&] {
        const auto [pan, recipe] = RequirePanOrder(panInstanceID);
        const auto food = RequireRow(gameData->GetFoodData(recipe->RecipeFood));
        // NoTime marks a pan that is not cooking; without this check a second start would spend
        // ingredients again and reset the finishing time.
        Require(pan->NextDoneTime() == NoTime);
        SpendIngredients(*food);

        pan->SetNextDoneTime(SecondsFromNow(food->Time));
        Publish({Doc::Inventory});
    });
    // Raised outside the attempt, so a refused order is answered too.
    clientService->RaiseReplyStartPanOrderEvent(panInstanceID, result);
}

void LocalServerService::EndPanOrder(int64_t panInstanceID, Vec2PosInt emptyPos) {
    const InventoryResult result = Attempt([&] {
        const auto [pan, recipe] = RequirePanOrder(panInstanceID);
        Require(IsDue(pan->NextDoneTime()));
        const auto food = RequireRow(gameData->GetFoodData(recipe->RecipeFood));
        // Both rows are looked up before any record changes, so a missing one leaves the pan and
        // the cooking count as they were.
        const auto dish = RequireRow(gameData->GetFoodTileMapItemDataByFoodID(food->ItemID));

        if (const Ref<RecipeState> cooked = state->RecipeStates().Get(recipe->ItemID)) {
            cooked->SetTimes(AddCapped(cooked->Times(), 1));
        }
        // The recipe must be cleared before BeginRefreshOrderTask, which returns at once for a pan
        // that still has one.
        pan->SetRecipeID("");
        pan->SetNextDoneTime(NoTime);
        AddEntity(dish->ItemID, emptyPos);
        BeginRefreshOrderTask(panInstanceID);
        Tell(&RulesHooks::analytics, &IRulesAnalytics::ReportFoodCooked, food->ItemID);
        Publish({Doc::Inventory, Doc::State});
    });
    clientService->RaiseReplyEndPanOrderEvent(panInstanceID, emptyPos, result);
}

} // namespace ostrel
