#pragma once

#include "client/panels/PanelViewModel.h"
#include "framework/collections/ObservableList.h"
#include "server/link/Results.h"

namespace ostrel {

class FragmentItemModel;
class PanTileMapItemModel;
class RecipeItemModel;

/// The order panel's row for one kind of pan, whether the player has one or not.
class UIPanItemModel final : public BindableObject {
    OSTREL_OBJECT(UIPanItemModel, BindableObject)
public:
    explicit UIPanItemModel(std::string itemID);

    const std::string& ItemID() const { return itemID; }
    /// A pan of this kind on the map.
    const Ref<PanTileMapItemModel>& TileMapItemModel() const { return tileMapItemModel; }
    bool Own() const { return static_cast<bool>(tileMapItemModel); }
    void RefreshTileMapItemModel();

private:
    std::string itemID;
    Ref<PanTileMapItemModel> tileMapItemModel;
};

/// The kitchen's panel: pans, recipes and raw materials. It also holds the recipes' models for the pans on the map.
class OrderViewModel final : public PanelViewModel<OrderViewModel> {
    OSTREL_OBJECT(OrderViewModel, BindableObject)
public:
    OSTREL_NESTED_ENUM(OrderPage, PanPage, RecipePage, RawMaterialPage);
    template <class Model>
    using Models = ObservableList<Ref<Model>>;

    OrderViewModel();
    void Initialize() override;
    void Release() override;

    OrderPage CurOrderPage() const { return curOrderPage; }
    void SetCurOrderPage(OrderPage value) { SetProperty(curOrderPage, value, "CurOrderPage"); }
    const Ref<Models<UIPanItemModel>>& UIPanItemModels() const { return uiPanItemModels; }
    const Ref<Models<RecipeItemModel>>& RecipeItemModels() const { return recipeItemModels; }
    const Ref<Models<FragmentItemModel>>& RawMaterialItemModels() const;
    /// Null for an ID that is no recipe.
    Ref<RecipeItemModel> FindRecipe(std::string_view recipeID) const;

    void OpenCommand();
    /// Only while its box is the top one.
    void CloseCommand();
    void PanPageCommand() { SetCurOrderPage(OrderPage::PanPage); }
    void RecipePageCommand() { SetCurOrderPage(OrderPage::RecipePage); }
    void RawMaterialPageCommand() { SetCurOrderPage(OrderPage::RawMaterialPage); }

private:
    void OnPansChanged(Object& sender, const NotifyCollectionChangedEventArgs& change);
    void OnOrderStarted(int64_t panID, InventoryResult result);

    OrderPage curOrderPage = OrderPage::PanPage;
    Ref<Models<UIPanItemModel>> uiPanItemModels;
    Ref<Models<RecipeItemModel>> recipeItemModels;
};

} // namespace ostrel
