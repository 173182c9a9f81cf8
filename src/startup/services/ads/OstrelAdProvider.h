#pragma once

#include "engine/io/Asset.h"
#include "startup/services/ads/IAdProvider.h"

namespace ostrel {

class IOstrelAdItem;

/// Shows each type of advertisement from the first network that has one, of those set for the player's country.
class OstrelAdProvider final : public Object, public IAdProvider {
public:
    /// The advertising networks. `Fallback` is turned to when none has anything.
    OSTREL_NESTED_ENUM(OstrelProviderItem, Primary, Fallback, Secondary, Regional, House);

    /// The networks that serve one type, in the order in which they are tried.
    struct AdConfigUnit {
        std::string Name;
        AdsType adsType = AdsType::None;
        List<OstrelProviderItem> providerList;
        int currentProviderIndex = 0;
        OSTREL_STRUCT(Name, adsType, providerList, currentProviderIndex)
    };

    OstrelAdProvider();

    /// A network that has not been added is passed over.
    void AddNetwork(OstrelProviderItem id, const Ref<IOstrelAdItem>& network);

    bool IsReady() const override { return true; }
    /// Only a rewarded video.
    void Show(const std::string& adID, AdsType type) override;
    void ShowImmediately(const std::string& adID, AdsType type) override;
    void CloseImmediately(const std::string& adID) override;
    bool IsAvailable(const std::string& adID, AdsType type) const;
    bool IsRewardVideoAvailable(const std::string& adID) const override {
        return IsAvailable(adID, AdsType::RewardedVideo);
    }

private:
    List<Ref<IOstrelAdItem>> NetworksFor(AdsType type) const;
    Ref<IOstrelAdItem> ChooseNetwork(const std::string& adID, AdsType type);

    Dictionary<AdsType, AdConfigUnit> adConfigDictionary;
    Dictionary<OstrelProviderItem, Ref<IOstrelAdItem>> providerDictionary;
    Dictionary<AdsType, Ref<IOstrelAdItem>> currentProviderDic;
    bool isShowBanner = false;
};

/// One advertising network.
class IOstrelAdItem {
public:
    virtual ~IOstrelAdItem() = default;

    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& adID, AdsType type) = 0;
    virtual bool IsAvailable(const std::string& adID, AdsType type) const = 0;
    virtual void ShowImmediately(const std::string& adID, AdsType type) = 0;
    virtual void CloseImmediately(const std::string& adID, AdsType type) = 0;
    virtual void LoadAd(const std::string& adID, AdsType type) = 0;
    virtual void DestroyAd(AdsType type) = 0;

    Weak<ostrel::OstrelAdProvider> OstrelAdProvider;
    Event<AdsResult> CloseEvent;
};

/// Which networks serve which country.
class AdProviderConfig final : public Asset {
    OSTREL_OBJECT(AdProviderConfig, Asset)
public:
    struct CountryAdUnit {
        std::string CountryCode;
        List<OstrelAdProvider::AdConfigUnit> AdUnits;
        OSTREL_STRUCT(CountryCode, AdUnits)
    };

    /// The default for a country that has no entry.
    const CountryAdUnit& UnitFor(std::string_view countryCode) const;

    CountryAdUnit DefaultAdUnit;
    List<CountryAdUnit> countryAdUnits;
};

} // namespace ostrel
