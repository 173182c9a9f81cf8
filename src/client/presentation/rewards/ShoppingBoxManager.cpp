/*
 * Shows, moves and empties the box of waiting rewards. `Init` creates it hidden, and `ResetIcon`
 * restores its saved place and schedules the showing for the next frame. Collecting matches the
 * newest rewards to empty cells near the box, removes them from the saved state and gives them to
 * the drop effect and the server. Once nothing is left, a timed routine plays the departure and
 * hides the box.
 */
#include "client/presentation/rewards/ShoppingBoxManager.h"

#include "client/presentation/effects/DropEffectController.h"
#include "client/presentation/effects/IconSprite.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/rewards/ShoppingBoxItem.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/MapFeedback.h"
#include "client/world/TileMapItemViewModel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "server/rules/LocalServerService.h"
#include "server/state/TimeService.h"
#include "server/state/save/DatabaseService.h"

namespace ostrel {

namespace {

constexpr float flightDelay = 1;
constexpr float flightTime = 1;
// The steps of leaving the map.
constexpr float openingTime = 0.1f;
constexpr float effectTime = 0.5f;
constexpr float flyOutTime = 1;

/// Their keys run from 0 without a gap.
auto& Rewards() {
    // This is the live collection of the state document, so a removal here changes the state
    // directly. The highest key, the count less one, is the latest reward.
    return DatabaseService::Instance().FindState()->DailyMissionShoppingBox();
}

Vector3 UnderScreenCenter() {
    return {TileMapGridRoot::Instance()->mapCamera->ScreenToWorld(Screen::Instance().Size() / 2).XY(), 0};
}

List<Vec2PosInt> FindRoom(Vector3 around) {
    // With 5 rewards and 3 places allowed, only 3 cells are asked for.
    const int wanted = std::min(Rewards().Count(), TileMapItemViewModel::Instance()->OverritePutableSum());
    if (wanted <= 0) {
        return {};
    }
    return TileMapEntityControllerEx::NearestEmpty(TileMapGridRoot::Instance()->EntityCell(around), 0, wanted);
}

} // namespace

void ShoppingBoxManager::Init() {
    // The reference is weak, so a box that was destroyed with its scene is made anew.
    if (!box) {
        const Ref<SceneObject> made = CustomProjectSetting::Config().dailyMissionShoppingBox->Instantiate(
            UnderScreenCenter(), TileMapGridRoot::Instance()->entityObjRoot.Get());
        // Stays hidden until `ShowLatestReward` finds a reward to show.
        made->SetActive(false);
        box = made->Find<ShoppingBoxItem>();
    }
    ResetIcon();
}

void ShoppingBoxManager::ResetIcon() {
    if (!box || Rewards().IsEmpty()) {
        return;
    }
    // Without a saved position the box stays where it is.
    if (const auto saved = DatabaseService::Instance().FindState()->ShoppingBoxPosition().Get(0)) {
        box->Node().SetPosition({static_cast<float>(saved->Position().x), static_cast<float>(saved->Position().y), 0});
    }
    TimeService::Instance()->StartTask(this, ShowLatestReward());
}

Routine ShoppingBoxManager::ShowLatestReward() {
    co_await NextFrame();
    const Ref<PoolReawrd> latest = Rewards().Get(Rewards().Count() - 1);
    // A frame has passed, so the box may be gone or the rewards taken. With none left the key
    // asked for is -1, which no reward has.
    if (!box || !latest) {
        co_return;
    }
    Show(true);
    if (const auto item = Cast<TileMapItemData>(GameDataSet::Instance().GetItem(latest->ReawardID()))) {
        box->icon->SetSprite(IconSprite(item->IconName));
    }
}

void ShoppingBoxManager::ResetPosition() const {
    box->Node().SetPosition(UnderScreenCenter());
}

void ShoppingBoxManager::FlyToScreenCenter(Vector3 position) const {
    for (const Ref<SceneObject>& part : box->icon->Node().Parent()->Children()) {
        part->SetActive(true);
    }
    box->Node().SetPosition(position);
    // The flight starts after 1 second and takes 1 more. Its goal is worked out now, so moving the
    // camera during the wait does not change it.
    Tween::Move(box->Node(), UnderScreenCenter(), flightTime).After(flightDelay).With(Ease::SineOut);
}

void ShoppingBoxManager::Show(bool show) {
    if (show) {
        if (leaving.IsRunning()) {
            box->Node().SetActive(false); // Calls the leaving off, and starts its animator afresh.
        }
        // A second request to hide while the box is leaving does nothing, so the routine is not
        // started twice.
        box->Node().SetActive(true);
    } else if (!leaving.IsRunning()) {
        leaving = box->StartRoutine(this, Leave());
    }
}

// The effect shows for the first 0.6 seconds and the box is hidden after 1.6. The routine runs on
// the box itself, so deactivating the box ends it early.
Routine ShoppingBoxManager::Leave() {
    box->effect->SetActive(true);
    box->Disappear();
    co_await Seconds(openingTime);
    box->Node().Find<Animator>()->SetTrigger("fly_out");
    co_await Seconds(effectTime);
    box->effect->SetActive(false);
    co_await Seconds(flyOutTime);
    box->Node().SetActive(false);
}

void ShoppingBoxManager::GetAllRewards() {
    const Vector3 position = box->Node().Position();
    const List<Vec2PosInt> cells = FindRoom(position);
    List<Ref<PoolReawrd>> taken;
    // Takes one reward per cell from the end, which keeps the remaining keys without a gap. With
    // keys 0 to 4 and 3 cells it takes 4, 3 and 2, and leaves 0 and 1.
    while (taken.Count() < cells.Count()) {
        const int latest = Rewards().Count() - 1;
        taken.Add(Rewards().At(latest));
        Rewards().Remove(latest);
    }

    // The toast also appears when some rewards were dropped but others found no room.
    if (Rewards().IsEmpty()) {
        Show(false);
    } else {
        ShowToast(Localized(TranslationID::Hint_NotEnoughEmptyPos));
    }
    if (!taken.IsEmpty()) {
        // The effect and the server get the same rewards and the same cells, so what is seen to
        // land agrees with what is placed.
        const OrderedSet<Vec2PosInt> landing(cells);
        DropEffectController::Instance()->Drop(position, taken, landing, TileMapItemViewModel::ReserveCells(cells));
        LocalServerService::Instance().ShoppingBoxReward(taken, CellSet(landing));
    }
}

} // namespace ostrel
