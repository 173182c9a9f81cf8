/*
 * Turns the window's commands into requests to the advertisement manager and shows the outcome as
 * bound text. Each command passes a handler to Show, the manager calls it with the result, and the
 * handler sets Info, which also goes to the log. The object is a binding source from OnStart until
 * OnDestroy.
 */
#include "engine/core/Reflect.h"
#include "framework/binding/BindableBehaviour.h"
#include "framework/binding/BindingManager.h"
#include "framework/binding/RelayCommand.h"
#include "startup/services/AdvertisementManager.h"

namespace ostrel {

/// The model of "Debug/AdvertisementTest", a developer's window for trying advertisements.
class AdvertisementTest final : public BindableBehaviour {
    OSTREL_OBJECT(AdvertisementTest, BindableBehaviour)
public:
    const std::string& Info() const { return info; }
    void SetInfo(const std::string& value) {
        // The name given here must match the one in the reflection block below, or bindings to it
        // would not be told of the change.
        SetProperty(info, value, "Info");
        Log::Info(value);
    }
    bool IsReady() const { return isReady; }
    void SetIsReady(bool value) { SetProperty(isReady, value, "IsReady"); }

    void ShowStaticInterstitialCommand() { Show(AdsType::InterstitialAds, &AdvertisementTest::HandleSimple); }
    // Both interstitial commands make the same request, as there is one type for the two.
    void ShowInterstitialVideoCommand() { ShowStaticInterstitialCommand(); }
    void ShowRewardedVideoCommand() { Show(AdsType::RewardedVideo, &AdvertisementTest::HandleRewarded); }

private:
    static constexpr std::string_view rewardText = "+20 Diamond";

    // Readiness is read once, straight into the field, so a later change in the provider does not
    // show here by itself.
    void OnCreate() override { isReady = AdvertisementManager::Instance().IsReady(); }
    void OnStart() override { BindUtility::AddSource(this, "AdvertisementTest"); }
    void OnDestroy() override { BindUtility::RemoveSource(this); }

    void Show(AdsType type, void (AdvertisementTest::*handle)(AdsResult)) {
        // The handler may run before this returns, for example when the network cannot be reached.
        AdvertisementManager::Instance().Show("Test", type, {this, handle});
    }
    void HandleSimple(AdsResult result) {
        SetInfo(result == AdsResult::Finished ? "Thank you for watching AD."
                                              : Format("<color=red>HandleSimple failed: result={0}</color>", result));
    }
    // Only a finished video gives the reward text, "You got +20 Diamond" in yellow. Nothing is
    // added to the player's account here.
    void HandleRewarded(AdsResult result) {
        SetInfo(result == AdsResult::Finished ? Format("<color=yellow>You got {0}</color>", rewardText)
                                              : Format("<color=red>HandleRewarded failed: result={0}</color>", result));
    }

    std::string info;
    bool isReady = false;
};

OSTREL_REFLECT(AdvertisementTest) {
    OSTREL_READ_WRITE(Info, IsReady);
    OSTREL_COMMANDS(ShowStaticInterstitialCommand, ShowInterstitialVideoCommand, ShowRewardedVideoCommand);
}

} // namespace ostrel
