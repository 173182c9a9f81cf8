/*
 * Holds the table that turns a menu's analytics name into its number.
 */
#include "client/presentation/screens/ScreenStates.h"

namespace ostrel {

// The keys have the form that ScreenManagerEx::GetAnalyticsMenuName returns: MainMenu at respawn
// level 2 is looked up as "MainMenu_2" and gives 25, while MissionMenu has no suffix and gives 10.
const Dictionary<std::string, int> ScreenStates::menuDictionary = {
    {"MainMenu_1", 1},
    {"LevelMenu_1", 2},
    {"DigMenu_1", 3},
    {"AuctionHouseMenu", 4},
    {"MuseumMenu", 5},
    {"StaminaAdMessageBox", 6},
    {"ShowcaseMenu", 7},
    {"MainMissionMessageBox", 8},
    {"DailyCheckInMessageBox", 9},
    {"MissionMenu", 10},
    {"UnlockDetailMessageBox", 11},
    {"CurrencyAdMessageBox", 12},
    {"ViewAdMessageBox", 13},
    {"DoubleSpeedMessageBox", 14},
    {"TouristAdMessageBox", 15},
    {"SettingMessageBox", 16},
    {"CollectionMenu", 17},
    {"TalentTreeMenu", 18},
    {"ExpeditionMenu", 19},
    {"DoubleIncomeMessageBox", 20},
    {"ShopMenu", 21},
    {"GachaboxMenu", 22},
    {"ManagerMenu", 23},
    {"SkeletonDetailMessageBox", 24},
    {"SkeletonHandbookMessageBox", 24},
    {"MainMenu_2", 25},
    {"LevelMenu_2", 26},
    {"DigMenu_2", 27},
};

} // namespace ostrel
