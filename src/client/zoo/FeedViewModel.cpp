/*
 * Shares the free feeders out among the blocks with new orders, and decides whether the feed
 * button serves a meal or opens the box. A change in the number of free feeders sets off a new
 * share-out, which tells each block whether its order may show and then has the bound panel filter
 * its list again. The panel's view is handed in from outside and must be unhooked before it is
 * replaced.
 */
#include "client/zoo/FeedViewModel.h"

#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tutorial/TutorialControllers.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "engine/core/Reflect.h"
#include "framework/binders/lists/ICollectionView.h"
#include "framework/binding/RelayCommand.h"

namespace ostrel {

using FeedState = DisplayZoneBlockItemModel::DisplayZoneBlockFeedState;

OSTREL_REFLECT(FeedViewModel) {
    OSTREL_READ_ONLY(SystemUnlock, CurFeedViewPage, DisplayZoneBlockItemModels, HasShownOrders);
    OSTREL_READ_WRITE(DisplayZoneBlockCollectionViewPanel);
    OSTREL_COMMANDS(OpenCommand, CloseCommand, FeedPageCommand, RecipePageCommand, RawMaterialPageCommand);
}

FeedViewModel::FeedViewModel() : blocks(New<Blocks>()) {}

void FeedViewModel::Initialize() {
    TileMapItemViewModel::Instance()->PropertyChanged.Add(this, &Self::OnRegistryChanged);
}

void FeedViewModel::Release() {
    blocks->Clear();
    SetDisplayZoneBlockCollectionViewPanel(nullptr);
}

bool FeedViewModel::SystemUnlock() const {
    // The lesson has to use the feed box before its own stage counts as complete.
    return FeedAnimalTutorialController::inTutorial ||
           TutorialManager::Instance()->CheckConditionStageStateComplete(ConditionTutorialStage::FeedAnimal);
}

void FeedViewModel::SetDisplayZoneBlockCollectionViewPanel(Ref<ICollectionView> value) {
    // The old view is unhooked first, or it would go on reporting changes here. Release passes
    // null for this same purpose.
    if (panelView) {
        panelView->ViewChanged.Remove(this, &Self::OnPanelViewChanged);
    }
    panelView = std::move(value);
    if (panelView) {
        panelView->Filter = [](const Value& item) { return item.As<Ref<DisplayZoneBlockItemModel>>()->ShowBubble(); };
        panelView->ViewChanged.Add(this, &Self::OnPanelViewChanged);
        panelView->Refresh();
    }
}

bool FeedViewModel::HasShownOrders() const {
    return panelView && panelView->Count() > 0;
}

void FeedViewModel::OnRegistryChanged(Object&, PropertyName name) {
    // The share-out is skipped when the number is the one last used.
    if (name == "FeedNpcRemainCount" && freeFeeders != TileMapItemViewModel::Instance()->FeedNpcRemainCount()) {
        RefreshDisplayZoneBlockItemModelsShowNewOrder();
    }
}

void FeedViewModel::RefreshDisplayZoneBlockItemModelsShowNewOrder() {
    freeFeeders = TileMapItemViewModel::Instance()->FeedNpcRemainCount();
    int left = freeFeeders;
    for (const Ref<DisplayZoneBlockItemModel>& block : *blocks) {
        const bool isWaiting =
            block->CurTileMapItemModel() && block->CurDisplayZoneBlockFeedState() == FeedState::NewOrder;
        // Only a waiting block uses up a feeder, as `left` is not touched for the others. With 2
        // free and blocks A, C and D waiting, A and C show their orders and D does not.
        block->SetShowNewOrder(isWaiting && left-- > 0);
    }
    if (panelView) {
        // The filter asks ShowBubble, whose answer may just have changed for some blocks.
        panelView->Refresh();
    }
}

Ref<DisplayZoneBlockItemModel> FeedViewModel::ReadyToServe() const {
    for (const Ref<DisplayZoneBlockItemModel>& block : *blocks) {
        if (block->CurDisplayZoneBlockFeedState() == FeedState::WaitingFeed) {
            return block;
        }
    }
    return nullptr;
}

void FeedViewModel::OpenCommand() {
    if (!SystemUnlock()) {
        return;
    }
    // A cooked meal goes first: the button serves the first one in the list, and the box stays
    // shut.
    if (const Ref<DisplayZoneBlockItemModel> ready = ReadyToServe()) {
        return ready->FeedCommand();
    }
    FeedPageCommand();
    MessageBoxManager::Instance()->Open(MainMenuStateName::FeedMessageBox);
}

void FeedViewModel::CloseCommand() {
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    // Without this test, another box that happens to be on top would be closed instead.
    if (boxes->CurrentOpenMSG() == MainMenuStateName::FeedMessageBox) {
        boxes->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
    }
}

} // namespace ostrel
