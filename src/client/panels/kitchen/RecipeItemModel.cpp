/*
 * Joins a recipe's data row, its dish's row and the player's record of it, and builds an
 * ingredient model for each need of the dish. Notices from the ingredients and the record meet in
 * OnPartChanged, which passes them on as properties of the recipe. Release undoes these
 * subscriptions and the ingredients' own.
 */
#include "client/panels/kitchen/RecipeItemModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/presentation/localization/Localization.h"
#include "client/world/GameStateManager.h"
#include "client/world/MapFeedback.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(RecipeItemModel) {
    OSTREL_READ_ONLY(NestData, RecipeFoodData, NestState, ItemID, Unlock, UnlockLevel);
    OSTREL_READ_ONLY(FoodName, FoodDes, FoodIcomName, FoodTime, ConsumeRawMaterial, EnoughConsumeRawMaterial);
    OSTREL_READ_ONLY(RewardString, RewardString120);
}

RecipeItemModel::RecipeItemModel(std::string_view recipeID)
    : nestData(GameDataSet::Instance().GetRecipeData(recipeID)),
      recipeFoodData(GameDataSet::Instance().GetFoodData(nestData->RecipeFood)),
      nestState(GameStateManager::Instance().StateMsg()->RecipeStates().Get(recipeID)) {
    for (const FoodConsume& need : recipeFoodData->FoodConsumes) {
        const Ref<FragmentConsumeItemModel> ingredient = New<FragmentConsumeItemModel>(need.RawMID, need.Count);
        ingredient->PropertyChanged.Add(this, &Self::OnPartChanged);
        consumeRawMaterial->Add(ingredient);
    }
    nestState->PropertyChanged.Add(this, &Self::OnPartChanged);
}

void RecipeItemModel::Release() {
    for (const Ref<FragmentConsumeItemModel>& ingredient : *consumeRawMaterial) {
        ingredient->Release();
        ingredient->PropertyChanged.Remove(this, &Self::OnPartChanged);
    }
    nestState->PropertyChanged.Remove(this, &Self::OnPartChanged);
}

// Serves both kinds of sender, told apart by the property's name. An ingredient's ConsumeString
// notice is dropped, as no property of the recipe is built from it.
void RecipeItemModel::OnPartChanged(Object&, PropertyName name) {
    if (name == "Enough") {
        NotifyPropertyChanged("EnoughConsumeRawMaterial");
    } else if (name == "Unlock") {
        NotifyPropertyChanged(name);
    }
}

// Walks the levels in the dictionary's order and stops at the first whose rewards hold this
// recipe's ID.
int RecipeItemModel::UnlockLevel() const {
    for (const auto& [level, row] : GameDataSet::Instance().ecologyTreeLevelDataDictionary) {
        if (row->Rewards.Any([this](const auto& reward) { return reward.ItemID == ItemID(); })) {
            return level;
        }
    }
    return 0;
}

std::string RecipeItemModel::FoodName() const {
    return Localized(recipeFoodData->Name);
}

std::string RecipeItemModel::FoodDes() const {
    return Localized(recipeFoodData->Description);
}

// A dish that needs nothing counts as having enough.
bool RecipeItemModel::EnoughConsumeRawMaterial() const {
    return consumeRawMaterial->Items().All([](const auto& ingredient) { return ingredient->Enough(); });
}

void RecipeItemModel::SayWhatIsShort() const {
    const auto isShort = [](const Ref<FragmentConsumeItemModel>& ingredient) { return !ingredient->Enough(); };
    const Ref<FragmentConsumeItemModel> lacking = consumeRawMaterial->Items().FirstWhere(isShort);
    // The stock is read now and not when an order was refused, so nothing may be short any more;
    // the general text then stands in.
    if (!lacking) {
        return ShowToast(Localized(TranslationID::Order_NoFragment));
    }
    // Names the first short ingredient and no others. With a need of 5 and 3 in stock, the amount
    // told is 2.
    ShowToast(
        Localized(TranslationID::Order_ShortOf, lacking->ConsumeIconName(), lacking->Consume() - lacking->Stock()));
}

std::string RecipeItemModel::RewardsWithIconsOf(int size) const {
    const std::string format = Localized(TranslationID::SimpleReward_NoAmountStringFormat);
    return PlayerCharacter::ConverRewardString(recipeFoodData->Rewards, format, size);
}

} // namespace ostrel
