/*
 * Tests pieces of the main menu in a launched game: the badges, the way panels lie to one another
 * on the screen, and the queue of scene events. The layout tests show real panels and compare
 * their world bounds, so moving either panel can break them. The queue test registers actors that
 * leave an event open until the test completes it, which makes the order and the tutorial lock
 * visible step by step.
 */
#include "support/GameTest.h"

#include "client/panels/events/GamePlayController.h"
#include "client/panels/menu/RedPointViewModel.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"

namespace ostrel {
namespace {

using MainMenu = GameTest;

TEST_F(MainMenu, ABadgeCountsThePointsOfItsKindsAndGoesWithTheLast) {
    ASSERT_TRUE(LaunchGame());
    const Weak<SceneObject> badge = Show(R"({"extends": "Kit/PointBadge",
        "RedPointBinder": {"acceptRedPoint": ["BattlePath", "UnlockNewNutrition"]}})")
                                        ->FindChild("Badge");
    const auto shown = [&] { return badge->Active() ? badge->FindInChildren<Text>()->GetText() : "hidden"; };
    RedPointViewModel& points = *RedPointViewModel::Instance();

    // AchievementMission is not among the kinds that this badge accepts, so it stays hidden.
    points.RegisterRedPoint(RedPointType::AchievementMission, "a", 1);
    EXPECT_EQ(shown(), "hidden");
    points.RegisterRedPoint(RedPointType::BattlePath, "a", 1);
    // The same kind and key count once, whatever the last argument: one for BattlePath and two for
    // the other kind make 3.
    points.RegisterRedPoint(RedPointType::BattlePath, "a", 5);
    points.RegisterRedPoint(RedPointType::UnlockNewNutrition, "a", 1);
    points.RegisterRedPoint(RedPointType::UnlockNewNutrition, "b", 1);
    EXPECT_EQ(shown(), "3");
    points.UnegisterRedPoint(RedPointType::BattlePath, "a", 9);
    points.UnegisterRedPoint(RedPointType::UnlockNewNutrition, "a", 1);
    EXPECT_EQ(shown(), "1");
    points.UnegisterRedPoint(RedPointType::UnlockNewNutrition, "b", 1);
    EXPECT_EQ(shown(), "hidden");
}

TEST_F(MainMenu, TheKeepersCounterLiesWhollyBehindADialogueCard) {
    ASSERT_TRUE(LaunchGame());
    const Weak<SceneObject> tools = Show(R"({"extends": "Menu/Main/Tools"})");
    const Weak<SceneObject> dialogue = Show(R"({"extends": "Menu/DialogueMessageBox"})");
    const Rect card = LayoutRect::Of(*dialogue->FindChild("Dialogue/Line/Card")).WorldBounds();
    const Rect head = LayoutRect::Of(*tools->FindChild("Keepers/Icon")).WorldBounds();
    // The icon may not start left of the card, and its lowest y may not exceed the card's highest.
    EXPECT_GE(head.min.x, card.min.x);
    EXPECT_LE(head.min.y, card.max.y);
}

TEST_F(MainMenu, AnOpenBubbleKeepsClearOfTheButtonsInTheCorner) {
    ASSERT_TRUE(LaunchGame());
    const Weak<SceneObject> tools = Show(R"({"extends": "Menu/Main/Tools"})");
    const Rect room = LayoutRect::Of(*Show(R"({"extends": "Kit/InfoBubble"})")).WorldBounds();
    for (const std::string_view button : {"Settings", "Stars"}) {
        EXPECT_FALSE(room.Overlaps(LayoutRect::Of(*tools->FindChild(button)).WorldBounds())) << button;
    }
}

struct Stage {
    std::string played;
    Action completed;
};

// A receiver that notes its name and keeps the callback instead of calling it, so the event stays
// in progress until the test calls completed. It holds the stage by reference, so the stage must
// outlive the events played on it.
struct Actor final : Object, IPendingEventReceiver {
    Actor(Stage& stage, std::string name) : stage(stage), name(std::move(name)) {}

    void OnReceiveEvent(Action completed, bool, bool) override {
        stage.played += name;
        stage.completed = completed;
    }
    void CancelEvent() override {}

    Stage& stage;
    std::string name;
};

TEST_F(MainMenu, QueuedEventsPlayOnceEachByPriorityAndHoldTheTutorial) {
    ASSERT_TRUE(LaunchGame());
    const Ref<GamePlayController> queue = New<GamePlayController>();
    Stage stage;
    List<Ref<Actor>> actors;
    for (const char* name : {"a", "b", "c", "d"}) {
        actors.Add(New<Actor>(stage, name));
        queue->RegisterPendingEventReceiver({.eventID = name}, actors.Last());
    }
    // A higher order plays earlier. The second a, with 9, does not lift the first, which plays
    // last with its 1; unheard has no receiver and must not block the queue.
    for (const auto& [name, order] : {std::pair("a", 1), {"b", 5}, {"c", 3}, {"a", 9}, {"unheard", 2}}) {
        queue->NotifyPendingSceneEvent({.eventID = name, .order = order}, false);
    }

    queue->TriggerPendingSceneEvent();
    // b is playing when d arrives, and d goes next, ahead of c and a, which wait already.
    queue->NotifyPendingSceneEvent({.eventID = "d"}, true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(TutorialManager::Instance()->lockTutorial);
        stage.completed();
    }
    EXPECT_EQ(stage.played, "bdca");
    EXPECT_FALSE(queue->IsDoingEvent());
    EXPECT_FALSE(TutorialManager::Instance()->lockTutorial);
}

} // namespace
} // namespace ostrel
