#pragma once

#include "engine/scene/SceneSingleton.h"
#include "framework/binding/BindableBehaviour.h"
#include "framework/binding/RelayCommand.h"
#include "gamedata/Enums.h"
#include "server/link/Results.h"

namespace ostrel {

class AdvertisementItemModel;
class ViewAdReplyMessage;

/// Claims the rewarded offers: gives each its claim, keeps their countdowns running, and plays a granted view.
/// It lives on an object of the game scene.
class AdvertisementViewModel final : public BindableBehaviour, public SceneSingleton<AdvertisementViewModel> {
    OSTREL_OBJECT(AdvertisementViewModel, Component)
public:
    /// On the scene's panel, when there is one.
    static void PlayAd(AdCategory category);
    void ViewAd(AdCategory category);

    const Ref<AdvertisementItemModel>& CurrentItem() const { return currentItem; }
    /// The offer that the box for running out of hearts shows.
    Ref<AdvertisementItemModel> AdHeartItem() const;
    void ExitMsgBox() { ExitStep(true); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine RefreshEverySecond();
    void RefreshCountDown();
    void StartTimeout();
    void StopTimeout();
    Routine Timeout();
    void OnReply(ViewAdResult result, const Ref<ViewAdReplyMessage>& reply);
    void SuccessStep();
    void CloseStep();
    Routine RaiseRewardAfterEffect(Ref<AdvertisementItemModel> item);
    void ExitStep(bool cancel);

    /// Seconds to wait for the server, and from the collect effect to the reward's flight.
    float waitTime = 10;
    float fxDelayTime = 0.4f;

    Ref<AdvertisementItemModel> currentItem;
    RoutineHandle timeoutTask;
    RoutineHandle refreshTask;
};

} // namespace ostrel
