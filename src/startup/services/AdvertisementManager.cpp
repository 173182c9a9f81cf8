/*
 * Checks each request, hands it to the current provider and, when an advertisement closes, answers
 * the waiting caller and moves on to the next provider in the list.
 */
#include "startup/services/AdvertisementManager.h"

#include "engine/audio/Mixer.h"
#include "engine/net/Device.h"

namespace ostrel {

AdvertisementManager::AdvertisementManager(List<Ref<IAdProvider>> providers) : providerList(std::move(providers)) {
    for (const Ref<IAdProvider>& provider : providerList) {
        provider->CloseEvent.Add(this, &AdvertisementManager::OnCloseEvent);
    }
    RulesHooks::Instance().advertisements = this;
}

void AdvertisementManager::Show(const std::string& adID, AdsType type, Callback<void(AdsResult)> callback) {
    if (!callback) {
        Log::Error("callback is null");
    } else if (!Device::IsNetworkReachable()) {
        callback(AdsResult::NetworkNotReachable);
    } else if (!IsReady()) {
        callback(AdsResult::NotReady);
    } else {
        // All three are set before the provider is called, since one such as the dummy raises its
        // close event inside Show, and OnCloseEvent then needs the callback in place.
        Mixer::Instance().SetPaused(true);
        showingAd = true;
        waitingCallback = std::move(callback);
        CurrentProvider().Show(adID, type);
    }
}

void AdvertisementManager::ShowImmediately(const std::string& adID, AdsType type) {
    if (Device::IsNetworkReachable() && IsReady()) {
        CurrentProvider().ShowImmediately(adID, type);
    }
}

void AdvertisementManager::OnCloseEvent(AdsResult result) {
    // Undone before the callback runs, so that an advertisement shown from the callback keeps its
    // own pause and flag.
    Mixer::Instance().SetPaused(false);
    showingAd = false;
    // Taken out first, as it may show the next advertisement.
    std::exchange(waitingCallback, nullptr)(result);
    // The turn wraps round: with three providers, index 2 is followed by (2 + 1) % 3 = 0.
    UseProvider((currentProviderIndex + 1) % providerList.Count());
}

void AdvertisementManager::UseProvider(int index) {
    currentProviderIndex = index;
    if (enableDebug) {
        Log::Info("Current provider {0}", index);
    }
}

} // namespace ostrel
