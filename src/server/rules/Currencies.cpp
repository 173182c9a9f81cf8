// Granting and spending: gold, diamonds, ingredients, recipes, health and ecology.

#include "server/rules/LocalServerService.h"

namespace ostrel {

// Sends an item to the rule for its type. Types without a case are ignored, except that a positive
// amount of HeartCap or of a type numbered above Food is logged as an error.
void LocalServerService::AddItem(const IItemData& item, int amount, Reason reason) {
    switch (item.ItemType) {
    case ItemType::Currency:
        return AddCurrencyItem(item, amount, reason);
    case ItemType::Fragment:
        return AddFragmentItem(gameData->GetFragmentItemData(item.ItemID), amount);
    case ItemType::SpecialItem:
        return AddSpecialItem(gameData->GetSpecialItemData(item.ItemID), amount, reason);
    case ItemType::Heart:
        AddHeart(gameData->GetHeartItemData(item.ItemID), reason, amount);
        return;
    case ItemType::Recipe:
        // A recipe is either locked or not, so any positive amount has the same effect as one.
        if (amount > 0) {
            UnlockRecipe(item.ItemID);
        }
        return;
    default:
        if (amount > 0 && (item.ItemType == ItemType::HeartCap || item.ItemType > ItemType::Food)) {
            logger.Error("Unhandled item type {0}", item.ItemType);
        }
    }
}

// A single currency item goes by its row and so also grants the chain of extras. The overload with
// an amount does that only for time machine gold.
void LocalServerService::AddItem(const IItemData& item, Reason reason) {
    if (item.ItemType == ItemType::Currency) {
        AddCurrency(gameData->GetCurrencyItemData(item.ItemID), reason);
    } else {
        AddItem(item, 1, reason);
    }
}

void LocalServerService::AddItems(const List<Reward>& rewards, float times, float amountFactor, Reason reason) {
    for (const Reward& reward : rewards) {
        // The cast drops the fraction: an amount of 3 with times 1 and factor 1.5 gives 4.5 and
        // grants 4.
        AddItem(reward, static_cast<int>(static_cast<float>(reward.Amount) * times * amountFactor), reason);
    }
}

void LocalServerService::GrantRewards(const List<Reward>& rewards, Reason reason) {
    for (const Reward& reward : rewards) {
        AddItem(reward, reward.Amount, reason);
    }
}

void LocalServerService::AddCurrencyItem(const IItemData& item, int amount, Reason reason) {
    const Row<CurrencyItemData> row = gameData->GetCurrencyItemData(item.ItemID);
    if (!row) {
        logger.Error("Invalid currency item {0}", item.ItemID);
    } else if (row->CurrencyType == CurrencyType::Gold && row->TimeMachine) {
        // Granted one unit at a time, so each unit brings its extras and posts its own income
        // event.
        for (int unit = 0; unit < amount; ++unit) {
            AddCurrency(row, reason);
        }
    } else {
        // Widened before multiplying, so that a large amount cannot overflow an int. Three items
        // worth 50 each become one grant of 150, without extras.
        AddCurrency(row->CurrencyType, int64_t{amount} * row->Amount, reason);
    }
}

void LocalServerService::AddSpecialItem(const Row<SpecialItemData>& row, int amount, Reason reason) {
    if (!row) {
        return;
    }
    if (row->ItemCategory == SpecialItemData::Category::Ecology) {
        AddEcologyValue(amount);
    } else if (row->ItemCategory == SpecialItemData::Category::Healthy) {
        AddHealthyValue(amount, reason);
    }
}

void LocalServerService::AddCurrency(CurrencyType type, int64_t amount, Reason reason) {
    if (type == CurrencyType::Gold) {
        AddGold(amount, reason);
    } else if (type == CurrencyType::Diamond) {
        AddDiamond(amount, reason);
    } else {
        logger.Warn("Invalid currency type {0}", type);
    }
}

// Grants the row and then follows its extra from row to row, each multiplied by the count. The
// walk ends at a row without an extra, or with a warning when a row is missing or is not a
// currency.
void LocalServerService::AddCurrency(Row<CurrencyItemData> row, Reason reason, int count) {
    OrderedSet<std::string> granted;
    while (CheckItemData(row.Get(), ItemType::Currency)) {
        // Guards against a circle of extras. If A leads to B and B back to A, both are granted
        // once and the loop stops at the second A, where it would otherwise never end.
        if (!granted.Add(row->ItemID)) {
            return logger.Error("The currency item {0} is its own extra", row->ItemID);
        }
        AddCurrency(row->CurrencyType, int64_t{count} * row->Amount, reason);
        if (row->Extra.empty()) {
            return;
        }
        row = gameData->GetCurrencyItemData(row->Extra);
    }
}

// The event and the report carry the checked amount, even if the cap on the balance lets less of
// it in. Publishing is left to the caller.
void LocalServerService::AddGold(int64_t amount, Reason reason) {
    amount = CheckCurrencyAmount(amount);
    player->SetGold(AddCapped(player->Gold(), amount));
    PostEvent(KPIType::GoldIncome, static_cast<int>(amount));
    ReportGain(AnalyticsResType::Gold, reason, amount, player->Gold());
}

void LocalServerService::AddDiamond(int64_t amount, Reason reason) {
    amount = CheckCurrencyAmount(amount);
    player->SetDiamond(AddCapped(player->Diamond(), amount));
    // Unlike gold's, this event carries the balance.
    PostEvent(KPIType::DiamondIncome, static_cast<int>(player->Diamond()));
    Publish({Doc::State});
    ReportGain(AnalyticsResType::Money, reason, amount, player->Diamond());
}

void LocalServerService::AddFragmentItem(const Row<FragmentItemData>& row, int amount) {
    if (!CheckItemData(row.Get(), ItemType::Fragment)) {
        return;
    }
    // Something comes back only when the record was created just now, so the mark for new is set
    // on the first gain and not on later ones.
    if (const auto added = AddIfMissing(inventory->FragmentItems(), row->ItemID)) {
        added->SetIsNew(true);
    }
    const Ref<FragmentItem> fragment = inventory->GetFragmentItem(row->ItemID);
    const int count = AddCapped(fragment->Count(), CheckCurrencyAmount(amount));
    // A maximum of 0 means that the row sets no limit. With a maximum of 99, a count of 95 plus 10
    // stays at 99.
    fragment->SetCount(row->MaxCount != 0 ? std::min(count, row->MaxCount) : count);
}

// The balance and the total rise together, but they are sent to different places: missions follow
// the total, while the report carries the balance.
void LocalServerService::AddHealthyValue(int amount, Reason reason) {
    amount = CheckCurrencyAmount(amount);
    HealthyTreeMessage& tree = *player->HealthyTreeState();
    tree.SetHealthyValue(AddCapped(tree.HealthyValue(), amount));
    tree.SetTotalValue(AddCapped(tree.TotalValue(), amount));
    PostEvent(KPIType::HealthValue, tree.TotalValue());
    ReportGain(AnalyticsResType::Scroll, reason, amount, tree.HealthyValue());
}

void LocalServerService::AddEcologyValue(int amount) {
    EcologyTreeMessage& tree = *player->EcologyTreeState();
    // Cuts the gain to what still fits. With a maximum of 1000 and a value of 990, a gain of 25
    // becomes 10; at the maximum it becomes 0 and nothing more happens.
    amount = std::min(CheckCurrencyAmount(amount), gameData->MaxEcologyTreeValue - tree.EcologyValue());
    if (amount <= 0) {
        return;
    }
    tree.SetEcologyValue(tree.EcologyValue() + amount);
    PostEvent(KPIType::EcologyValue, tree.EcologyValue());

    const int oldLevel = tree.EcologyLevel();
    const int newLevel = EcologyLevelAt(tree.EcologyValue());
    if (newLevel == oldLevel) {
        return;
    }
    // Stored first, because a level's reward can be ecology again.
    tree.SetEcologyLevel(newLevel);
    // One gain can pass several levels, and each pays its reward: from level 2 to 5, the rows 3, 4
    // and 5 are granted.
    for (int level = oldLevel + 1; level <= newLevel; ++level) {
        if (const Row<EcologyTreeLevelData> row = gameData->GetEcologyTreeLevelData(level)) {
            GrantRewards(row->Rewards, Reason::In_LevelUp);
        }
    }
    // Read from the tree instead of the local variable, because a reward in the loop may have
    // raised the level further.
    PostEvent(KPIType::EcologyLevel, tree.EcologyLevel());
    Tell(&RulesHooks::analytics, &IRulesAnalytics::ReportEcologyLevel, tree.EcologyLevel());
}

// The full value needs its own case, as the search below only accepts a limit above the value.
int LocalServerService::EcologyLevelAt(int value) const {
    if (value == gameData->MaxEcologyTreeValue) {
        return gameData->MaxEcologyTreeLevel;
    }
    // Takes the first row whose limit lies above the value, so the rows must come in rising order.
    // With limits of 100 and 300 for levels 1 and 2, a value of 99 is level 1 and 100 is level 2.
    for (const auto& [level, row] : gameData->ecologyTreeLevelDataDictionary) {
        if (row->MaxEcology > value) {
            return level;
        }
    }
    // When no row fits, the present level is kept, so the caller sees no change and grants
    // nothing.
    return player->EcologyTreeState()->EcologyLevel();
}

void LocalServerService::UnlockRecipe(const std::string& recipeID) {
    const Ref<RecipeState> recipe = state->RecipeStates().Get(recipeID);
    // An unknown recipe or one already unlocked is passed over, so the order tasks are begun only
    // when the choice of recipes has really grown.
    if (recipe && !recipe->Unlock()) {
        recipe->SetUnlock(true);
        BeginRefreshOrderTasks();
        BeginDisplayZoneBlockRecipeRefreshTasks();
    }
}

bool LocalServerService::CanAfford(CurrencyType type, int64_t price) const {
    switch (type) {
    case CurrencyType::Gold:
        return player->Gold() >= price;
    case CurrencyType::Diamond:
        return player->Diamond() >= price;
    }
    logger.Error("Invalid currency type {0}", type);
    return false;
}

// The balance is not checked here or in the two methods it calls. A caller has to ask CanAfford
// first.
void LocalServerService::Spend(CurrencyType type, int64_t amount, Reason reason) {
    switch (type) {
    case CurrencyType::Gold:
        return SpendGold(amount, reason);
    case CurrencyType::Diamond:
        return SpendDiamond(amount, reason);
    }
    logger.Error("Invalid currency type {0}", type);
}

void LocalServerService::SpendGold(int64_t amount, Reason reason) {
    amount = CheckCurrencyAmount(amount);
    player->SetGold(player->Gold() - amount);
    PostEvent(KPIType::ConsumeGold, static_cast<int>(amount));
    ReportSpending(AnalyticsResType::Gold, reason, amount, player->Gold());
}

void LocalServerService::SpendDiamond(int64_t amount, Reason reason) {
    amount = CheckCurrencyAmount(amount);
    player->SetDiamond(player->Diamond() - amount);
    PostEvent(KPIType::ConsumeDiamond, static_cast<int>(amount));
    ReportSpending(AnalyticsResType::Money, reason, amount, player->Diamond());
}

bool LocalServerService::CheckFragment(const std::string& itemID, int amount) const {
    const Ref<FragmentItem> fragment = inventory->GetFragmentItem(itemID);
    // An amount of 0 is met even by a player who has no record of the fragment.
    return amount == 0 || (fragment && fragment->Count() >= amount);
}

void LocalServerService::SpendFragment(const std::string& itemID, int amount) {
    if (const Ref<FragmentItem> fragment = inventory->GetFragmentItem(itemID)) {
        // The count stops at 0: taking 5 from 2 leaves 0, not -3.
        fragment->SetCount(std::max(fragment->Count() - amount, 0));
    }
}

void LocalServerService::SpendIngredients(const FoodData& food) {
    // All ingredients are checked before the first is taken, so a shortage of the last one does
    // not cost the player the others.
    for (const FoodConsume& ingredient : food.FoodConsumes) {
        Require(CheckFragment(ingredient.RawMID, ingredient.Count), InventoryResult::NotEnoughFrag);
    }
    for (const FoodConsume& ingredient : food.FoodConsumes) {
        SpendFragment(ingredient.RawMID, ingredient.Count);
    }
}

// Accepts null, so callers can pass the result of a lookup directly. A null or a wrong type is
// logged and refused.
bool LocalServerService::CheckItemData(const IItemData* item, ItemType required) const {
    if (!item) {
        logger.Warn("ItemData is null");
        return false;
    }
    if (item->ItemType != required) {
        logger.Warn("Invalid ItemType {0}, required {1}", item->ItemType, required);
        return false;
    }
    return true;
}

// Gains and spendings go out through different calls, which is what tells their reasons apart:
// In_Free and Out_BuyEnergy are both 1.
void LocalServerService::ReportGain(AnalyticsResType type, Reason reason, int64_t amount, int64_t balance) {
    if (reason != Reason::None) {
        Tell(&RulesHooks::analytics, &IRulesAnalytics::GetRes, type, reason, static_cast<int>(amount), balance);
    }
}

void LocalServerService::ReportSpending(AnalyticsResType type, Reason reason, int64_t amount, int64_t balance) {
    if (reason != Reason::None) {
        Tell(&RulesHooks::analytics, &IRulesAnalytics::ConsumeRes, type, reason, static_cast<int>(amount), balance);
    }
}

} // namespace ostrel
