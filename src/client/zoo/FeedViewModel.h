#pragma once

#include "client/panels/PanelViewModel.h"
#include "framework/collections/ObservableList.h"

namespace ostrel {

class DisplayZoneBlockItemModel;
class ICollectionView;

/// The panel from which the animals are fed. It also decides whose new order shows. Its pages of recipes and raw
/// materials show the order panel's lists.
class FeedViewModel final : public PanelViewModel<FeedViewModel> {
    OSTREL_OBJECT(FeedViewModel, BindableObject)
public:
    OSTREL_NESTED_ENUM(FeedViewPage, FeedPage, RecipePage, RawMaterialPage);
    using Blocks = ObservableList<Ref<DisplayZoneBlockItemModel>>;

    FeedViewModel();
    void Initialize() override;
    void Release() override;

    bool SystemUnlock() const;
    FeedViewPage CurFeedViewPage() const { return curFeedViewPage; }
    /// Of every enclosure. A block adds itself.
    const Ref<Blocks>& DisplayZoneBlockItemModels() const { return blocks; }
    /// The view gives it, and it is filtered to the blocks that have something to show.
    const Ref<ICollectionView>& DisplayZoneBlockCollectionViewPanel() const { return panelView; }
    void SetDisplayZoneBlockCollectionViewPanel(Ref<ICollectionView> value);
    /// Whether any enclosure has an order to show, so that the page can say when it has none.
    bool HasShownOrders() const;
    void RefreshDisplayZoneBlockItemModelsShowNewOrder();
    /// The first block whose dish is cooked and waits to be served, or null.
    Ref<DisplayZoneBlockItemModel> ReadyToServe() const;

    /// Serves a dish that is ready, if there is one, in place of opening.
    void OpenCommand();
    void CloseCommand();
    void FeedPageCommand() { ShowPage(FeedViewPage::FeedPage); }
    void RecipePageCommand() { ShowPage(FeedViewPage::RecipePage); }
    void RawMaterialPageCommand() { ShowPage(FeedViewPage::RawMaterialPage); }

private:
    void ShowPage(FeedViewPage page) { SetProperty(curFeedViewPage, page, "CurFeedViewPage"); }
    void OnRegistryChanged(Object& sender, PropertyName name);
    void OnPanelViewChanged() { NotifyPropertyChanged("HasShownOrders"); }

    FeedViewPage curFeedViewPage = FeedViewPage::FeedPage;
    Ref<Blocks> blocks;
    Ref<ICollectionView> panelView;
    int freeFeeders = 0;
};

} // namespace ostrel
