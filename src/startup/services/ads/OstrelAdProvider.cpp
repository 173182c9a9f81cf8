/*
 * Picks a network for each request from the configured order for that type and relays its close
 * event as the provider's own. The constructor fills the order from the country's configuration,
 * and AddNetwork supplies the networks themselves. ChooseNetwork remembers its choice for each
 * type, which is how CloseImmediately finds the network that holds the banner.
 */
#include "startup/services/ads/OstrelAdProvider.h"

#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "engine/platform/AppInfo.h"

namespace ostrel {

OSTREL_REFLECT(AdProviderConfig) {
    OSTREL_FIELDS(DefaultAdUnit, countryAdUnits);
}

const AdProviderConfig::CountryAdUnit& AdProviderConfig::UnitFor(std::string_view countryCode) const {
    const int index = countryAdUnits.IndexWhere([&](const auto& unit) { return unit.CountryCode == countryCode; });
    // An empty code takes the default even if some entry has an empty code too. With entries for
    // "CN" alone, "CN" gives that entry and "US" the default.
    return countryCode.empty() || index < 0 ? DefaultAdUnit : countryAdUnits[index];
}

OstrelAdProvider::OstrelAdProvider() {
    const auto config = Resources::Instance().Load<AdProviderConfig>("Advertisement/AdProviderConfig");
    if (!config) {
        // Without a configuration no type has networks listed, so ChooseNetwork goes straight to
        // the fallback.
        return;
    }
    for (const AdConfigUnit& unit : config->UnitFor(AppInfo::IsSystemSimplifiedChinese() ? "CN" : "").AdUnits) {
        adConfigDictionary.Set(unit.adsType, unit);
    }
}

void OstrelAdProvider::AddNetwork(OstrelProviderItem id, const Ref<IOstrelAdItem>& network) {
    providerDictionary.Add(id, network);
    network->OstrelAdProvider = this;
    network->CloseEvent.Add(this, [this](AdsResult result) { CloseEvent(result); });
}

void OstrelAdProvider::Show(const std::string& adID, AdsType type) {
    if (type != AdsType::RewardedVideo) {
        return;
    }
    if (const Ref<IOstrelAdItem> network = ChooseNetwork(adID, type)) {
        network->Show(adID, type);
    } else {
        // With not even a fallback added, the close event is raised here, so that the caller
        // waiting in the manager still gets an answer.
        CloseEvent(AdsResult::Failed);
    }
}

void OstrelAdProvider::ShowImmediately(const std::string& adID, AdsType type) {
    const bool isBanner = type == AdsType::BannerAds;
    if (isBanner && isShowBanner) {
        return;
    }
    if (const Ref<IOstrelAdItem> network = ChooseNetwork(adID, type)) {
        // Set only once a network is found, and never cleared by another type: true |= false stays
        // true.
        isShowBanner |= isBanner;
        network->ShowImmediately(adID, type);
    }
}

void OstrelAdProvider::CloseImmediately(const std::string& adID) {
    const Ref<IOstrelAdItem> network = currentProviderDic.Get(AdsType::BannerAds);
    // The flag is cleared as it is tested, so a second close does nothing until another banner is
    // shown.
    if (network && std::exchange(isShowBanner, false)) {
        network->CloseImmediately(adID, AdsType::BannerAds);
    }
}

// This only asks and starts no loading. The fallback counts only if it is listed for the type.
bool OstrelAdProvider::IsAvailable(const std::string& adID, AdsType type) const {
    return NetworksFor(type).Any([&](const Ref<IOstrelAdItem>& network) { return network->IsAvailable(adID, type); });
}

List<Ref<IOstrelAdItem>> OstrelAdProvider::NetworksFor(AdsType type) const {
    List<Ref<IOstrelAdItem>> networks;
    const AdConfigUnit unit = adConfigDictionary.Get(type);
    for (const OstrelProviderItem id : unit.providerList) {
        if (const Ref<IOstrelAdItem> network = providerDictionary.Get(id)) {
            networks.Add(network);
        }
    }
    return networks;
}

// Takes the first listed network that has an advertisement, and asks those before it to load one
// for a later request. If Primary is empty and Secondary has one, Primary starts loading and
// Secondary is returned, after the previously chosen network, if different, has dropped its own.
Ref<IOstrelAdItem> OstrelAdProvider::ChooseNetwork(const std::string& adID, AdsType type) {
    // A reference, so that the assignments in the return statements also record the choice for
    // this type.
    Ref<IOstrelAdItem>& current = currentProviderDic[type];
    for (const Ref<IOstrelAdItem>& network : NetworksFor(type)) {
        if (network->IsAvailable(adID, type)) {
            if (current && current != network) {
                current->DestroyAd(type);
            }
            return current = network;
        }
        network->LoadAd(adID, type);
    }
    // The fallback is returned without asking whether it has anything, and is null if it was not
    // added.
    return current = providerDictionary.Get(OstrelProviderItem::Fallback);
}

} // namespace ostrel
