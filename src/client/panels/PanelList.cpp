/*
 * Makes the panels that come with the game scene, in the order in which they are later
 * initialised. `ViewModelManager::OnCreate` runs this before it adds the scene's own components,
 * and then walks the filled dictionary to initialise its entries.
 */
#include "client/panels/ViewModelManager.h"

#include "client/panels/handbook/HandbookViewModel.h"
#include "client/panels/kitchen/OrderViewModel.h"
#include "client/panels/mail/MailViewModel.h"
#include "client/panels/menu/MainMenuViewModel.h"
#include "client/panels/menu/RedPointViewModel.h"
#include "client/panels/menu/RewardPackageViewModel.h"
#include "client/panels/missions/DailyMissionViewModel.h"
#include "client/panels/missions/DialogueViewModel.h"
#include "client/panels/missions/MainMissionViewModel.h"
#include "client/panels/shop/AccelerateViewModel.h"
#include "client/panels/shop/HeartViewModel.h"
#include "client/panels/shop/ShopViewModel.h"
#include "client/panels/tourists/TouristViewModel.h"
#include "client/panels/trees/EcologyTreeViewModel.h"
#include "client/panels/trees/HealthTreeViewModel.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/zoo/DisplayAreaViewModel.h"
#include "client/zoo/FeedViewModel.h"
#include "client/zoo/FindCropViewModel.h"
#include "client/zoo/HumanTaskViewModel.h"

namespace ostrel {

// A new panel belongs after every panel that its `Initialize` looks up. `Create` unfolds its list
// from left to right, so the order within a line counts as much as the order of the lines:
// `HealthTreeViewModel` can find `RedPointViewModel` while it is initialised, but not
// `OrderViewModel`.
void ViewModelManager::CreatePanels() {
    // The order matters: while a panel is initialised, it finds only those before it.
    Create<MainMenuViewModel, RedPointViewModel, HealthTreeViewModel, OrderViewModel>();
    Create<TileMapItemViewModel>();
    Create<AccelerateViewModel, HeartViewModel, RewardPackageViewModel, HandbookViewModel, ShopViewModel>();
    Create<MainMissionViewModel, DialogueViewModel, EcologyTreeViewModel, DailyMissionViewModel>();
    Create<FeedViewModel, FindCropViewModel, DisplayAreaViewModel, TouristViewModel, HumanTaskViewModel>();
    Create<MailViewModel>();
}

} // namespace ostrel
