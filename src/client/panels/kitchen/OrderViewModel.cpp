/*
 * Fills the kitchen panel with a row for each pan kind and each recipe in the game data, and keeps
 * the pan rows matched to the pans on the map. A change in the map's pans makes the rows look up
 * their pans again. Raw materials are not held here but read from BagManager. Failed replies to a
 * started order end here as a toast. Initialize makes the subscriptions and Release undoes them.
 */
#include "client/panels/kitchen/OrderViewModel.h"

#include "client/panels/kitchen/RecipeItemModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/world/BagManager.h"
#include "client/world/MapFeedback.h"
#include "client/world/items/PanTileMapItemModel.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/ClientService.h"

namespace ostrel {

OSTREL_REFLECT(UIPanItemModel) {
    OSTREL_READ_ONLY(ItemID, TileMapItemModel, Own);
}

UIPanItemModel::UIPanItemModel(std::string itemID) : itemID(std::move(itemID)) {
    RefreshTileMapItemModel();
}

// Takes the first pan with this row's ID, or null if there is none, so a second pan of the same
// kind changes nothing. Own is derived from the reference, which is why its notice hangs on the
// reference having changed.
void UIPanItemModel::RefreshTileMapItemModel() {
    const Ref<PanTileMapItemModel> found = BagManager::Instance().PanTileMapItemModels()->Items().FirstWhere(
        [this](const Ref<PanTileMapItemModel>& pan) { return pan->ItemID() == itemID; });
    if (SetProperty(tileMapItemModel, found, "TileMapItemModel")) {
        NotifyPropertyChanged("Own");
    }
}

OSTREL_REFLECT(OrderViewModel) {
    OSTREL_READ_ONLY(UIPanItemModels, RecipeItemModels, RawMaterialItemModels);
    OSTREL_READ_WRITE(CurOrderPage);
    OSTREL_COMMANDS(OpenCommand, CloseCommand, PanPageCommand, RecipePageCommand, RawMaterialPageCommand);
}

OrderViewModel::OrderViewModel()
    : uiPanItemModels(New<Models<UIPanItemModel>>()), recipeItemModels(New<Models<RecipeItemModel>>()) {}

void OrderViewModel::Initialize() {
    for (const std::string& panID : GameDataSet::Instance().panTileMapItemDataDictionary.Keys()) {
        uiPanItemModels->Add(New<UIPanItemModel>(panID));
    }
    for (const std::string& recipeID : GameDataSet::Instance().recipeDataDictionary.Keys()) {
        recipeItemModels->Add(New<RecipeItemModel>(recipeID));
    }
    // The rows built above have looked up their pans in their constructors, so only later changes
    // need to be heard.
    BagManager::Instance().PanTileMapItemModels()->CollectionChanged.Add(this, &Self::OnPansChanged);
    ClientService::Instance().ReplyStartPanOrderEvent.Add(this, &Self::OnOrderStarted);
}

// The recipes listen to records and ingredients that are also held elsewhere, so they are released
// along with the panel's own two subscriptions.
void OrderViewModel::Release() {
    for (const Ref<RecipeItemModel>& recipe : *recipeItemModels) {
        recipe->Release();
    }
    BagManager::Instance().PanTileMapItemModels()->CollectionChanged.Remove(this, &Self::OnPansChanged);
    ClientService::Instance().ReplyStartPanOrderEvent.Remove(this, &Self::OnOrderStarted);
}

const Ref<OrderViewModel::Models<FragmentItemModel>>& OrderViewModel::RawMaterialItemModels() const {
    return BagManager::Instance().RawMaterials();
}

Ref<RecipeItemModel> OrderViewModel::FindRecipe(std::string_view recipeID) const {
    return recipeItemModels->Items().FirstWhere([&](const auto& recipe) { return recipe->ItemID() == recipeID; });
}

void OrderViewModel::OpenCommand() {
    // Set before the box opens, so that it starts on the pans and not on the page shown last.
    PanPageCommand();
    MessageBoxManager::Instance()->Open(MainMenuStateName::OrderMessageBox);
}

void OrderViewModel::CloseCommand() {
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    if (boxes->CurrentOpenMSG() == MainMenuStateName::OrderMessageBox) {
        boxes->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
    }
}

void OrderViewModel::OnPansChanged(Object&, const NotifyCollectionChangedEventArgs&) {
    for (const Ref<UIPanItemModel>& row : *uiPanItemModels) {
        row->RefreshTileMapItemModel();
    }
}

void OrderViewModel::OnOrderStarted(int64_t panID, InventoryResult result) {
    const auto pan = Cast<PanTileMapItemModel>(BagManager::Instance().GetTileMapItemModel(panID));
    // The pan may be gone, or be without a recipe, when the reply comes. No ingredient can then be
    // named and the general shortage text is shown. Success falls through without a toast.
    if (result == InventoryResult::NotEnoughFrag && pan && pan->CurRecipeItemModel()) {
        pan->CurRecipeItemModel()->SayWhatIsShort();
    } else if (result == InventoryResult::NotEnoughFrag) {
        ShowToast(Localized(TranslationID::Order_NoFragment));
    } else if (result != InventoryResult::Success) {
        ShowToast(Localized(TranslationID::Order_StartOrderFail));
    }
}

} // namespace ostrel
