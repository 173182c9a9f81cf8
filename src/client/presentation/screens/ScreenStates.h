#pragma once

#include "client/presentation/boxes/MessageBoxArgs.h"
#include "engine/core/Dictionary.h"
#include "engine/core/reflection/Macros.h"

namespace ostrel {

#define OSTREL_OWN_NAME(name) inline constexpr const char* name = #name;

/// The names of screen states and their panels.
namespace ScreenStates {

OSTREL_FOR_EACH(OSTREL_OWN_NAME, MainMenu, ShowcaseMenu, ShowcaseDetailPanel, CustomerMenu, CharacterMenu, DigMenu,
                OfflineIncomeMenu, IapOfflineIncomeMenu, UnlockDetailMessageBox, StatisticMessageBox,
                SkeletonDetailMessageBox, LevelMenu, EnterLevelMessageBox, SettingMessageBox, ComingSoonMessageBox,
                MuseumMenu, SkeletonHandbookMessageBox, MissionMenu, ManagerMenu, ShopMenu, BuyHeartMessageBox,
                CollectionMenu, GachaboxMenu, StaminaAdMessageBox, BattlePathMessageBox, BikeEventMessageBox,
                TalentTreeMenu, MainMissionMessageBox, DailyCheckInMessageBox, SystemUnlockMessageBox, AuctionHouseMenu,
                DoubleIncomeMessageBox, ExpeditionMenu, DoubleSpeedMessageBox, HeartShopMessageBox, FindCropMessageBox)

/// For a box that needs no arguments.
inline const MessageBoxArgs DummyMsgboxArgs;

/// The number under which analytics knows a menu.
extern const Dictionary<std::string, int> menuDictionary;

} // namespace ScreenStates

/// The names of the boxes that open over the map. Each is the template "Menu/" + its name.
namespace MainMenuStateName {

OSTREL_FOR_EACH(OSTREL_OWN_NAME, MainMenuPanel, HandbookMessageBox, HealthTreeMessageBox, OrderMessageBox,
                FeedMessageBox, RemoveEntityMessageBox, MaskMessageBox, MainMissionMessageBox,
                MainMissionRewardMessageBox, MainMissionUnlockMessageBox, AccelerateMessageBox, DialogueMessageBox,
                DailyMissionMessageBox, LevelUpMessageBox, TreasureBoxMessageBox, DailyRewardReCompleteMessageBox,
                TutorialHintMessageBox, GreetVisitorMessageBox, VisitorMessageBox, FindCropMessageBox,
                ExhibitTipMessageBox, MailMessageBox, NewMailMessageBox, ExhibitionLevelUpMessagebox)

} // namespace MainMenuStateName

#undef OSTREL_OWN_NAME

} // namespace ostrel
