/*
 * Keeps the providers, the index of the one in use and the state of the advertisement on show, so
 * that queries go straight to the current provider while Show waits for a close event.
 */
#pragma once

#include "startup/services/ads/IAdProvider.h"

namespace ostrel {

/// Shows advertisements from its providers in turn, with the game's sound paused meanwhile.
class AdvertisementManager final : public Object, public Service<AdvertisementManager>, public IRulesAdvertisements {
public:
    AdvertisementManager() : AdvertisementManager({New<DummyProvider>()}) {}
    explicit AdvertisementManager(List<Ref<IAdProvider>> providers);

    void IntializeData(const GameDataSet::Table<AdvertisementItem>&) override {}
    /// `callback` gets exactly one result, possibly before this returns.
    void Show(const std::string& adID, AdsType type, Callback<void(AdsResult)> callback) override;
    void ShowImmediately(const std::string& adID, AdsType type);
    void CloseImmediately(const std::string& adID) { CurrentProvider().CloseImmediately(adID); }

    bool IsReady() const { return CurrentProvider().IsReady(); }
    bool IsRewardVideoAvailable(const std::string& adID) const {
        return CurrentProvider().IsRewardVideoAvailable(adID);
    }
    bool ShowingAd() const { return showingAd; }
    // This is the position in the list of providers, not a kind of network.
    int CurrentProviderType() const { return currentProviderIndex; }

    bool enableDebug = false;

private:
    // The index is not checked here, so the list must hold at least one provider.
    IAdProvider& CurrentProvider() const { return *providerList[currentProviderIndex]; }
    void UseProvider(int index);
    void OnCloseEvent(AdsResult result);

    List<Ref<IAdProvider>> providerList;
    int currentProviderIndex = 0;
    // Held from Show until the close event, which takes it out.
    Callback<void(AdsResult)> waitingCallback;
    bool showingAd = false;
};

} // namespace ostrel
