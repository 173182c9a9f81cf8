/*
 * Runs the balloon from its appearance to its handover to the map. Adding a reward passes an entry
 * to the server service and puts the item's icon on the balloon, while a separate routine plays
 * the bounce after a delay. Closing prepares the map's box, hides the balloon and starts the box
 * from the same spot on screen. The mail variant adds particle effects through the two virtual
 * hooks.
 */
#include "client/presentation/rewards/RewardBalloons.h"

#include "client/presentation/effects/IconSprite.h"
#include "client/presentation/effects/UIItemFlyManager.h"
#include "client/presentation/playables/ParticleHelper.h"
#include "client/presentation/rewards/ShoppingBoxManager.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "gamedata/GameDataSet.h"
#include "server/link/ClientService.h"
#include "server/state/StateMessage.h"

namespace ostrel {

namespace {

constexpr float iconFlightTime = 0.9f;
constexpr float landingEffectTime = 0.5f;

} // namespace

OSTREL_REFLECT(RewardBalloon) {
    OSTREL_FIELDS(rewardIcon, balloon, effect);
}

void RewardBalloon::OnCreate() {
    rewardIcon->Node().SetActive(false);
}

void RewardBalloon::Show(bool show) {
    // Showing a balloon that is already up must not trigger "appear" again. Hiding always goes
    // through, which `OnStart` relies on.
    if (show && IsShow()) {
        return;
    }
    effect->SetActive(show);
    balloon->SetActive(show);
    if (show) {
        Node().Find<Animator>()->SetTrigger("appear");
        OnAppear();
    }
}

void RewardBalloon::AddReward(const Reward& reward) {
    const Ref<PoolReawrd> entry = New<PoolReawrd>();
    entry->SetInstanceID(NoInstance);
    entry->SetReawardID(reward.ItemID);
    entry->SetRewardType(reward.ItemType);
    entry->SetAmount(reward.Amount);
    ClientService::Instance().ServerService()->AddDailyMissionShoppingBoxReward(entry);

    // An item that is no `TileMapItemData` has been handed to the server all the same; only the
    // icon stays as it was.
    if (const Row<TileMapItemData> item = Cast<TileMapItemData>(GameDataSet::Instance().GetItem(reward.ItemID))) {
        rewardIcon->SetSprite(IconSprite(item->IconName));
        rewardIcon->Node().SetActive(true);
    }
}

Routine RewardBalloon::PlayReward() {
    co_await Seconds(iconFlightTime);
    Node().Find<Animator>()->SetTrigger("reward");
}

void RewardBalloon::Close() {
    if (!IsShow()) {
        return;
    }
    ShoppingBoxManager& box = ShoppingBoxManager::Instance();
    // `ResetIcon` comes first because it may put the box back at its saved place, which the later
    // calls override. `ResetPosition` needs the box that `ShoppingBoxManager::Init` makes.
    box.ResetIcon();
    box.ResetPosition();
    Show(false);

    const Vector2 onScreen = UIItemFlyManager::Instance()->uiCamera->WorldToScreen(balloon->Position());
    // The balloon is seen by the UI camera and the box by the map camera, so the position goes
    // through screen coordinates to make both meet.
    box.FlyToScreenCenter({TileMapGridRoot::Instance()->mapCamera->ScreenToWorld(onScreen).XY(), 0});
}

OSTREL_REFLECT(DailyMissionShoppingBox) {}

void DailyMissionShoppingBox::AddReward(const DailyTotalRewardData& present) {
    Base::AddReward(present.Reward);
}

OSTREL_REFLECT(MailShoppingBox) {
    OSTREL_FIELDS(IconFlyInEffect);
}

void MailShoppingBox::OnAppear() {
    ParticleHelper::PlayFx(effect.Get());
}

Routine MailShoppingBox::PlayReward() {
    // The base routine waits 0.9 seconds first, so the landing effect runs from about 0.9 to 1.4
    // seconds after the start.
    co_await Base::PlayReward();
    ParticleHelper::PlayFx(IconFlyInEffect.Get());
    co_await Seconds(landingEffectTime);
    ParticleHelper::StopFx(IconFlyInEffect.Get());
    IconFlyInEffect->SetActive(false);
}

} // namespace ostrel
