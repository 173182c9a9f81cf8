#pragma once

#include "client/presentation/effects/UIItemFlyManager.h"
#include "client/presentation/playables/BooleanEvent.h"
#include "client/presentation/playables/PlayableTrigger.h"
#include "framework/binding/AnimatorTrigger.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/RelayCommand.h"
#include "gamedata/rows/ItemRows.h"
#include "gamedata/rows/ShopRows.h"

namespace ostrel {

class AdvertisementItemModel;

OSTREL_ENUM(GoodsState, Normal, SoldOut, Waiting);

/// One row of the shop. Its kinds differ in where the goods come from: a currency, a package of hearts, an offer.
class ShopItemModel : public BindableObject {
    OSTREL_OBJECT(ShopItemModel, BindableObject)
public:
    using FlyTarget = UIItemFlyManager::TargetType;

    ShopItemModel(Row<ShopItemData> row, std::string shopItemID);

    const Row<ShopItemData>& NestData() const { return nestData; }
    const std::string& ShopItemID() const { return shopItemID; }
    ostrel::ItemType ItemType() const { return nestData->Category; }
    ShopType ItemShopType() const { return nestData->Type; }
    virtual int Price() { return nestData->IntPrice(); }
    std::string CostCurrencyName() const;
    virtual std::string CostCurrencyCount() { return nestData->PriceDesc(); }
    std::string PaymentFormat();
    virtual std::string ItemName() const { return ""; }
    virtual std::string IconName() const { return ""; }
    virtual std::string Description() const { return ""; }
    std::string RemainDesc() const { return ""; }
    virtual int RewardAmount() const { return 0; }
    virtual std::string AmountDesc() const;
    int FlyCount() const;
    virtual GoodsState State() const { return GoodsState::Normal; }
    bool GoodsValid() const { return State() == GoodsState::Normal; }
    virtual FlyTarget TargetType() const { return FlyTarget::Gold; }
    bool IsFree() const { return isFree; }
    void SetIsFree(bool value);
    bool CanAfford() const { return canAfford; }

    const Ref<AdvertisementItemModel>& Advertisement() const { return advertisement; }
    void SetAdvertisement(Ref<AdvertisementItemModel> value);

    const Ref<ICommand>& BuyCommand() const { return buyCommand; }
    void SetBuyCommand(Ref<ICommand> value) { buyCommand = std::move(value); }
    /// Raised with true when a purchase of this has gone through.
    const Ref<BooleanEvent>& FlyEvent() const { return flyEvent; }
    const Ref<AnimatorTrigger>& SuccessEvent() const { return successEvent; }
    const Ref<PlayableTrigger>& FlyTrigger() const { return flyTrigger; }

    /// Whether buying it waits for icons to land before the counters change.
    virtual bool LocksCounters() const { return true; }
    virtual void Release();
    /// "First" for the row of the heart shop that the heart lesson takes; otherwise empty.
    std::string HeartShopPlace() const { return isFirstShown ? "First" : ""; }
    void SetFirstShown(bool value);

protected:
    void OnLocalize() { NotifyAllPropertiesChanged(); }

    Row<ShopItemData> nestData;

private:
    void OnAdvertisementChanged(Object& sender, PropertyName name);
    void RefreshRedpoint() const;

    std::string shopItemID;
    std::string paymentFormatText;
    Ref<AnimatorTrigger> successEvent = New<AnimatorTrigger>();
    Ref<BooleanEvent> flyEvent = New<BooleanEvent>();
    Ref<PlayableTrigger> flyTrigger = New<PlayableTrigger>();
    Ref<AdvertisementItemModel> advertisement;
    Ref<ICommand> buyCommand;
    bool canAfford = false;
    bool isFree = false;
    bool isFirstShown = false;
};

/// Gold or gems.
class ShopCurrencyItemModel final : public ShopItemModel {
    OSTREL_OBJECT(ShopCurrencyItemModel, ShopItemModel)
public:
    ShopCurrencyItemModel(Row<ShopItemData> row, std::string shopItemID, Row<CurrencyItemData> currency);

    const Row<CurrencyItemData>& CurrencyData() const { return currencyData; }
    std::string RewardIconName() const;
    std::string ItemName() const override;
    std::string IconName() const override;
    std::string Description() const override;
    int RewardAmount() const override { return currencyData->Amount; }
    FlyTarget TargetType() const override;

private:
    Row<CurrencyItemData> currencyData;
};

/// A package of hearts. Where the package is priced by the hearts bought today, the price is worked out at each
/// reading.
class ShopHeartItemModel final : public ShopItemModel {
    OSTREL_OBJECT(ShopHeartItemModel, ShopItemModel)
public:
    ShopHeartItemModel(Row<ShopItemData> row, std::string shopItemID, Row<HeartItemData> hearts);

    const Row<HeartItemData>& HeartData() const { return heartData; }
    bool IsLegend() const { return heartData->PackageType == HeartPackage::Legend; }
    bool IsNormal() const { return heartData->PackageType == HeartPackage::Normal; }
    /// For a normal package, also settles how many hearts it offers.
    int Price() override;
    std::string CostCurrencyCount() override { return std::to_string(Price()); }
    std::string ItemName() const override;
    std::string IconName() const override;
    std::string Description() const override;
    int RewardAmount() const override { return offeredCount > 0 ? offeredCount : heartData->Amount; }
    std::string AmountDesc() const override { return "X" + std::to_string(heartData->Amount); }
    FlyTarget TargetType() const override { return FlyTarget::Heart; }
    void Release() override;

private:
    void OnHeartChanged(Object& sender, PropertyName name);
    void OnPlayerChanged(Object& sender, PropertyName name);

    Row<HeartItemData> heartData;
    int offeredCount = 0;
};

/// Watched instead of paid for; the offer's own model says when.
class ShopAdsItemModel final : public ShopItemModel {
    OSTREL_OBJECT(ShopAdsItemModel, ShopItemModel)
public:
    using ShopItemModel::ShopItemModel;

    std::string ItemName() const override;
    std::string IconName() const override;
    std::string Description() const override;
    int RewardAmount() const override;
    GoodsState State() const override;
    FlyTarget TargetType() const override;
    bool LocksCounters() const override { return false; }
};

} // namespace ostrel
