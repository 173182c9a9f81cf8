#pragma once

#include "client/panels/kitchen/FragmentItemModel.h"
#include "framework/collections/ObservableList.h"
#include "gamedata/rows/FoodRows.h"
#include "server/state/records/ProgressRecords.h"

namespace ostrel {

/// One recipe: its dish, and what that needs against what the larder holds.
class RecipeItemModel final : public BindableObject {
    OSTREL_OBJECT(RecipeItemModel, BindableObject)
public:
    using Ingredients = ObservableList<Ref<FragmentConsumeItemModel>>;

    /// The recipe's record must be in the state mirror.
    explicit RecipeItemModel(std::string_view recipeID);
    void Release();

    const Row<RecipeData>& NestData() const { return nestData; }
    const Row<FoodData>& RecipeFoodData() const { return recipeFoodData; }
    const Ref<RecipeState>& NestState() const { return nestState; }
    const std::string& ItemID() const { return nestData->ItemID; }
    bool Unlock() const { return nestState->Unlock(); }
    /// The level that teaches it; 0 when none does.
    int UnlockLevel() const;

    std::string FoodName() const;
    std::string FoodDes() const;
    const std::string& FoodIcomName() const { return recipeFoodData->IconName; }
    /// In seconds.
    int FoodTime() const { return recipeFoodData->Time; }
    const Ref<Ingredients>& ConsumeRawMaterial() const { return consumeRawMaterial; }
    bool EnoughConsumeRawMaterial() const;
    /// Tells the player what the larder lacks for it, and how much.
    void SayWhatIsShort() const;
    /// What the dish pays, as rich text.
    std::string RewardString() const { return RewardsWithIconsOf(60); }
    std::string RewardString120() const { return RewardsWithIconsOf(120); }

private:
    std::string RewardsWithIconsOf(int size) const;
    void OnPartChanged(Object& sender, PropertyName name);

    Row<RecipeData> nestData;
    Row<FoodData> recipeFoodData;
    Ref<RecipeState> nestState;
    Ref<Ingredients> consumeRawMaterial = New<Ingredients>();
};

} // namespace ostrel
