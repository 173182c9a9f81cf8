#pragma once

#include "client/panels/PanelViewModel.h"
#include "engine/scene/Routine.h"
#include "framework/binders/lists/ICollectionView.h"
#include "framework/collections/ObservableList.h"
#include "server/link/Results.h"
#include "server/rules/RulesHooks.h"

namespace ostrel {

class ReplyBuyShopItemMessage;
class ShopItemModel;
struct ShopItemData;

/// The shop's rows and the one purchase at a time: the mask while the server answers, a time-out, and the toasts of
/// a refusal. The heart shop's rows are kept apart for its box.
class ShopViewModel final : public PanelViewModel<ShopViewModel>, public IShopPanel {
    OSTREL_OBJECT(ShopViewModel, BindableObject)
public:
    using Item = Ref<ShopItemModel>;

    static constexpr double timeoutSeconds = 10;

    void Initialize() override;
    void Release() override;

    /// Does nothing while another purchase is under way.
    void BuyShopItem(const Item& item);

    const Ref<ObservableList<Item>>& HeartItemModels() const { return heartItemModels; }
    Ref<ICollectionView> HeartCollectionView() const { return heartCollectionView; }
    void SetHeartCollectionView(Ref<ICollectionView> value);
    bool Purchasing() const { return purchasing; }
    const Item& CurrentItem() const { return currentItem; }
    const std::string& HeartShopTitle() const { return heartShopTitle; }
    /// The heart shop's offer that gives hearts away and may be taken now, if any.
    Item OpenFreeHeartOffer() const;
    /// Whether the heart shop holds something that the player can take now: an open free offer, or hearts that the
    /// coins pay for.
    bool CanTakeHearts() const;

    void ExitMsgBoxCommand();

private:
    void OnDailyBoughtCountReset() override { NotifyAllPropertiesChanged(); }
    void LoadData();
    Item MakeItem(const Row<ShopItemData>& row, const std::string& shopItemID) const;
    void SetPurchasing(bool value) { SetProperty(purchasing, value, "Purchasing"); }
    void SetCurrentItem(Item value);
    void StopTimeout();
    void OnTimeout();
    void OnReply(InventoryResult result, const std::string& itemID, const std::string& error,
                 const Ref<ReplyBuyShopItemMessage>& reply);
    /// Lets the counters show the server's values again after a purchase that flies nothing.
    void ReleaseCounters() const;

    void OnHeartShopOpened();
    void OnHeartShopClosed() { inHeartShop = false; }
    bool IsShownInHeartShop(const Value& element) const;
    void RefreshTitle();

    Ref<ObservableList<Item>> heartItemModels = New<ObservableList<Item>>();
    Weak<ICollectionView> heartCollectionView;
    bool purchasing = false;
    Item currentItem;
    std::string heartShopTitle;
    bool canAffordLegendHeartPackage = false;
    bool inHeartShop = false;
    bool registerHandler = false;
    RoutineHandle timeoutTask;
};

} // namespace ostrel
