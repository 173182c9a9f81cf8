/*
 * Turns the buttons of the main screen into calls on other panels' models or into message boxes,
 * and holds the one piece of state of its own, the remove mode. That mode stops and restarts the
 * game's clock, and it ends when the screens report a return to the map. Initialize and Release
 * add and remove the same two listeners. The developer commands change the rules' data directly
 * and then save and sync it themselves.
 */
#include "client/panels/menu/MainMenuViewModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/handbook/HandbookViewModel.h"
#include "client/panels/kitchen/OrderViewModel.h"
#include "client/panels/kitchen/RecipeItemModel.h"
#include "client/panels/missions/DailyMissionViewModel.h"
#include "client/panels/tourists/TouristViewModel.h"
#include "client/panels/trees/HealthTreeViewModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/effects/UIItemFlyManager.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/TutorialControllers.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/MapFeedback.h"
#include "client/world/items/AnteroomTileMapItemModel.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/FeedViewModel.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "server/rules/LocalServerService.h"

namespace ostrel {

namespace {

constexpr float cameraMoveTime = 0.3f;
constexpr const char* developerItemID = "XiaoMai_1";
constexpr int developerEcology = 99;

// Runs when the greeting box closes, and moves the camera to the anteroom only after a Yes.
// Missing tourists leave the anteroom null, so the one test below covers both. An anteroom without
// a root transform has no position to aim at and is passed over as well.
void OnVisitorsGreeted(MessageBoxResult result) {
    const Ref<TouristViewModel> tourists = TouristViewModel::Instance();
    const Ref<AnteroomTileMapItemModel> anteroom = tourists ? tourists->CurAnteroomTileMapItemModel() : nullptr;
    if (result != MessageBoxResult::Yes || !anteroom || !anteroom->RootTransform()) {
        return;
    }
    const Vector3 offset = CustomProjectSetting::Config().touristData.anteroomCameraFocusOffest;
    TileMapGridRoot::Instance()->CameraMoveTo(anteroom->RootTransform()->Position() + offset, cameraMoveTime);
}

} // namespace

OSTREL_REFLECT(MainMenuViewModel) {
    OSTREL_READ_WRITE(RemoveMode);
    OSTREL_READ_ONLY(HeartSystemUnlock, ShowGMTool);
    OSTREL_COMMANDS(HealthTreeCommand, FeedCommand, OrderCommand, HandbookCommand, HeartShopCommand);
    OSTREL_COMMANDS(DailyMissionCommand, SettingCommand, SwitchRemoveModeCommand, NewVisterCommand);
    OSTREL_COMMANDS(OpenExhibitionLevelUpCommand, CloseExhibitionLevelUpCommand);
    OSTREL_COMMANDS(GMAddEntityCommand, GMAddEcologyValueCommand);
}

// Either manager may be absent, and then its event is skipped. Each listener added here needs its
// counterpart in Release, with the same object and method, or the event would keep calling a model
// that has been let go.
void MainMenuViewModel::Initialize() {
    if (const Ref<UIItemFlyManager> flights = UIItemFlyManager::Instance()) {
        flights->ItemReachTarget.Add(this, &Self::RefreshView);
    }
    if (const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance()) {
        screens->BackOnTheMap.Add(this, &Self::LeaveRemoveMode);
    }
}

void MainMenuViewModel::Release() {
    if (const Ref<UIItemFlyManager> flights = UIItemFlyManager::Instance()) {
        flights->ItemReachTarget.Remove(this, &Self::RefreshView);
    }
    if (const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance()) {
        screens->BackOnTheMap.Remove(this, &Self::LeaveRemoveMode);
    }
}

/// The remove mode looks like a screen of its own, which the back key leaves.
void MainMenuViewModel::LeaveRemoveMode() {
    SetRemoveMode(false);
}

// Called when a flying item reaches its target. Lifting the lock on the player's message here, and
// not when the reward is granted, keeps a counter from changing before its item lands.
void MainMenuViewModel::RefreshView() {
    PlayerCharacter::Instance().LockPlayerMessage(false);
}

void MainMenuViewModel::SetRemoveMode(bool value) {
    // The clock is touched only when the mode really changes. A return to the map with the mode
    // already off thus leaves the time scale as it is. Switching on sets the scale to 0, and
    // switching off sets it to 1, not to whatever it was before.
    if (SetProperty(removeMode, value, "RemoveMode")) {
        App().Time().SetScale(value ? 0 : 1);
    }
}

// Also true while the tutorial that introduces the shop is running, since its stage is not yet
// recorded as complete then and the button is needed to go through it. That flag is tested first,
// so the tutorial manager is asked only when it is off.
bool MainMenuViewModel::HeartSystemUnlock() const {
    return FirstHeartShopTutorialController::inTutorial ||
           TutorialManager::Instance()->CheckConditionStageStateComplete(ConditionTutorialStage::FirstHeartShop);
}

void MainMenuViewModel::HealthTreeCommand() {
    HealthTreeViewModel::Instance()->OpenCommand();
}

void MainMenuViewModel::FeedCommand() {
    const Ref<FeedViewModel> feeding = FeedViewModel::Instance();
    // Taken before the panel's command runs, because that command may serve the dish, after which
    // the zone need no longer count as ready. While feeding is locked nothing is looked up, and no
    // notice follows.
    const Ref<DisplayZoneBlockItemModel> ready = feeding->SystemUnlock() ? feeding->ReadyToServe() : nullptr;
    feeding->OpenCommand();
    // A ready dish is served in place of the panel, mostly out of sight of the menu: a notice says so.
    if (ready && ready->CurRecipeItemModel()) {
        ShowToast(Localized(TranslationID::Order_ServedFromMenu, ready->CurRecipeItemModel()->FoodName()));
    }
}

void MainMenuViewModel::OrderCommand() {
    OrderViewModel::Instance()->OpenCommand();
}

void MainMenuViewModel::HandbookCommand() {
    HandbookViewModel::Instance()->EnterHandbookMenu();
}

void MainMenuViewModel::HeartShopCommand() {
    MessageBoxManager::Instance()->Open(ScreenStates::HeartShopMessageBox);
}

void MainMenuViewModel::DailyMissionCommand() {
    DailyMissionViewModel::Instance()->OpenCommand();
}

void MainMenuViewModel::SettingCommand() {
    MessageBoxManager::Instance()->Open(ScreenStates::SettingMessageBox);
}

// The callback is a free function that looks up the tourists when the box closes, so it does not
// depend on this model still being there.
void MainMenuViewModel::NewVisterCommand() {
    MessageBoxManager::Instance()->Open(MainMenuStateName::GreetVisitorMessageBox,
                                        {.resultCallback = &OnVisitorsGreeted});
}

void MainMenuViewModel::OpenExhibitionLevelUpCommand() {
    MessageBoxManager::Instance()->Open(MainMenuStateName::ExhibitionLevelUpMessagebox);
}

void MainMenuViewModel::CloseExhibitionLevelUpCommand() {
    MessageBoxManager::Instance()->Close(MainMenuStateName::ExhibitionLevelUpMessagebox, true,
                                         MessageBoxResult::Cancel);
}

void MainMenuViewModel::GMAddEntityCommand() {
    // Searches outwards from cell (0, 0). With no empty cell the command does nothing, and neither
    // saves nor syncs.
    if (const std::optional<Vec2PosInt> cell = TileMapEntityControllerEx::NearestEmpty(Vec2PosInt(0, 0), 0)) {
        LocalServerService& rules = LocalServerService::Instance();
        rules.GMAddEntity(developerItemID, *cell);
        rules.SaveInventory();
        rules.SyncInventory();
    }
}

// Follows the same order as the entity command, but with the player's record: change, save, then
// sync, so that the client's copy receives the value already raised.
void MainMenuViewModel::GMAddEcologyValueCommand() {
    LocalServerService& rules = LocalServerService::Instance();
    rules.GMAddEcology(developerEcology);
    rules.SavePlayer();
    rules.SyncPlayer();
}

} // namespace ostrel
