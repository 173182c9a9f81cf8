/*
 * Tests how reward icons fly to their boxes and how reward numbers pop up, in a small menu that
 * the fixture builds for each test. A flight starts through the manager or through a binder widget
 * that hears ClaimModel's event, and RunFor then moves time on. The tests read the outcome from
 * the scene: icons asked of the manager are children of Layer/OverTheMap, those of a binder are
 * direct children of Layer, and landings show in the play counters and in the sorting order of the
 * box.
 */
#include "client/presentation/effects/FlyItemBinders.h"
#include "client/presentation/effects/MergeRewardPopManager.h"
#include "client/presentation/effects/UIFlyItem.h"
#include "client/presentation/playables/IOstrelPlayable.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/DataContext.h"
#include "support/InterfaceTest.h"

namespace ostrel {
namespace {

using TargetType = UIItemFlyManager::TargetType;

// Counts its plays. One sits on Gold and one on its child First, so a test can tell what plays at
// each landing from what plays at the first alone.
class PlayCounter : public Component, public IOstrelPlayable {
    OSTREL_OBJECT(PlayCounter, Component)
public:
    void Play() override { ++plays; }
    int plays = 0;
};
OSTREL_REFLECT(PlayCounter) {}

class ClaimModel : public BindableObject {
    OSTREL_OBJECT(ClaimModel, BindableObject)
public:
    bool Done() const { return done; }
    void SetDone(bool value) { SetProperty(done, value, "Done"); }

    Ref<BooleanEvent> Fly = New<BooleanEvent>();
    // Starts true, so that the start of a flight shows as a change to false and its report as a
    // change back.
    bool done = true;
};
OSTREL_REFLECT(ClaimModel) {
    OSTREL_READ_ONLY(Fly);
    OSTREL_READ_WRITE(Done);
}

class RewardFlightsTest : public InterfaceTest {
protected:
    RewardFlightsTest() {
        mapCamera = Spawn(
            R"({"Camera": {"exceptLayers": [5]}, "SpriteNameConverter": {"converterName": "IconNameConverter"}})");
        // Gold names an icon of its own and Material does not, so only Material shows the picture
        // that a caller passes. Heart has no entry at all. Gold's canvas order of 3 is the value
        // it must return to after a flight has lifted it.
        menu = Show(R"({"LayoutRect": {"anchor": "Fill"}, "children": [
            {"name": "Gold", "LayoutRect": {"at": [300, 300]}, "Canvas": {"sortingOrder": 3},
             "SortingGroupModifier": {}, "PlayCounter": {}, "children": [{"name": "First", "PlayCounter": {}}]},
            {"name": "Bag", "LayoutRect": {}, "Canvas": {"sortingOrder": 4}, "SortingGroupModifier": {}},
            {"name": "Layer", "extends": "Effects/RewardLayer", "UIItemFlyManager": {"rewardTarget": [
                {"type": "Gold", "targetTransform": "Gold", "icon": "Icon_jinbi", "playable": ["Gold"],
                 "firstExtraPlayable": ["First"], "sortingModifiers": ["Gold"]},
                {"type": "Material", "targetTransform": "Bag", "sortingModifiers": ["Bag"]}]}}]})");
        manager = UIItemFlyManager::Instance();
    }

    /// The icons from a panel and the pops in the middle of the screen, above every box.
    List<Ref<SceneObject>> InTheAir() const {
        List<Ref<SceneObject>> above;
        for (const Ref<SceneObject>& child : menu->FindChild("Layer")->Children()) {
            // OverTheMap is a lasting container among the icons; counted with them, it would keep
            // this list from ever being empty.
            if (child->Name() != "OverTheMap") {
                above.Add(child);
            }
        }
        return above;
    }
    const List<Ref<SceneObject>>& OverTheMap() const { return menu->FindChild("Layer/OverTheMap")->Children(); }
    int Plays(std::string_view path) const { return menu->FindChild(path)->Find<PlayCounter>()->plays; }
    int OrderOf(std::string_view path) const { return menu->FindChild(path)->Find<Canvas>()->SortingOrder(); }

    /// A widget of a panel at order 50, whose binder has these further fields.
    Weak<SceneObject> ShowWidget(std::string_view binder, std::string_view fields) {
        // Doubled braces come out as single ones, {0} is the binder's type and {1} the further
        // fields. Those follow a comma, so the caller must pass at least one. Fly and Done are the
        // names under which ClaimModel reflects its event and its property.
        const Weak<SceneObject> widget = Show(Format(R"({{"LayoutRect": {{"at": [-200, 0]}}, "DataContext": {{}},
            "Canvas": {{"sortingOrder": 50}}, "{0}": {{"iconTemplate": "@Effects/FlyIcon", "sourcePath": "Fly",
            "callbackPath": "Done", {1}}}}})",
                                                     binder, fields));
        widget->Find<DataContext>()->SetSource(model);
        return widget;
    }

    Weak<SceneObject> mapCamera;
    Weak<SceneObject> menu;
    Weak<UIItemFlyManager> manager;
    Ref<ClaimModel> model = New<ClaimModel>();
};

TEST_F(RewardFlightsTest, AtMostTenIconsLeaveWhereThePointWasAndLandOneAfterAnother) {
    int arrivals = 0;
    manager->ItemReachTarget.Add([&](TargetType type, double) { arrivals += type == TargetType::Gold; });
    // Heart has no reward target, so none of these three icons may appear.
    manager->DoItemFly({}, TargetType::Heart, "", 3);
    manager->DoItemFlyWorldPos({1, 0, 0}, TargetType::Gold, "Icon_Heart", 25, 0.1f);
    // The camera moves before the delayed icons appear, yet they start at (1, 0), where the point
    // was at the time of the call. Worked out only now, the same point would be at (1 - 5, 0 - 5)
    // = (-4, -5).
    mapCamera->SetPosition({5, 5, 0});
    EXPECT_TRUE(OverTheMap().IsEmpty());

    RunFor(0.15);
    ASSERT_EQ(OverTheMap().Count(), 10);
    EXPECT_THAT(OverTheMap().Last()->Position().XY(), IsAbout(1, 0));
    // Gold's own icon takes the place of the Icon_Heart that was passed.
    EXPECT_EQ(OverTheMap().Last()->FindInChildren<Image>()->Sprite()->Name(), "Icon_jinbi");
    // A box that opens over the map (the first at order 10), such as a dialogue, covers what flies from the map.
    EXPECT_LT(OverTheMap().First()->FindInParents<Canvas>()->SortingOrder(), 10);
    EXPECT_TRUE(InTheAir().IsEmpty());
    RunFor(0.4);
    EXPECT_LT(OverTheMap().First()->Position().x, 0) << "It first swings away from its target.";
    RunFor(0.6);
    // After 1.15 s between four and seven of the ten have landed, which shows that they are spread
    // over time; by 1.55 s all have.
    EXPECT_THAT(arrivals, testing::AllOf(testing::Gt(3), testing::Lt(8)));
    RunFor(0.4);
    EXPECT_EQ(arrivals, 10);
    EXPECT_EQ(Plays("Gold"), 10);
    EXPECT_EQ(Plays("Gold/First"), 1);
    EXPECT_TRUE(OverTheMap().IsEmpty());
}

TEST_F(RewardFlightsTest, AMaterialShowsItsOwnPictureAndMayStartOnItsTarget) {
    manager->DoItemFly({640, 360}, TargetType::Material, "Icon_Heart", 1);
    EXPECT_EQ(OverTheMap().First()->FindInChildren<Image>()->Sprite()->Name(), "Icon_Heart");
    RunFor(0.75);
    // A flight of no length has no direction, and a division by that length would leave a
    // coordinate that is not a number.
    EXPECT_TRUE(std::isfinite(OverTheMap().First()->Position().x));
}

TEST_F(RewardFlightsTest, ABinderLiftsItsTargetAndReportsBackWhateverFliesElsewhere) {
    ShowWidget("UIFlyItemBinder", R"("targetType": "Gold", "minNumber": 3, "maxNumber": 3, "delayTime": 0.3,
                                     "modifierDelay": 0.5)");
    // A false value starts nothing, so done keeps its value.
    model->Fly->Invoke(false);
    EXPECT_TRUE(model->done);
    model->Fly->Invoke(true);
    EXPECT_FALSE(model->done);
    ASSERT_EQ(InTheAir().Count(), 3);
    EXPECT_GT(InTheAir().First()->FindInParents<Canvas>()->SortingOrder(), 50) << "It is drawn over its panel.";
    EXPECT_EQ(OrderOf("Gold"), 150);

    RunFor(0.9);
    // All three icons have landed, but the two delays still hold back the report and Gold's return
    // to its old order.
    EXPECT_EQ(Plays("Gold"), 3);
    EXPECT_FALSE(model->done);
    EXPECT_EQ(OrderOf("Gold"), 150);
    // This icon is still in the air at the checks below. It must hold up neither Gold's report nor
    // its return to order 3.
    manager->DoItemFly({}, TargetType::Material, "", 1);
    RunFor(0.5);
    EXPECT_TRUE(model->done);
    EXPECT_EQ(OrderOf("Gold"), 3);
}

TEST_F(RewardFlightsTest, AnIconLandsAfterItsPanelWasHiddenOrDestroyed) {
    // The delay of 5 s is far longer than the 0.9 s that run below, so a done that is true by then
    // shows that hiding the panel ended the wait.
    const Weak<SceneObject> widget = ShowWidget("UIFlyItemBinder", R"("targetType": "Gold", "delayTime": 5)");
    model->Fly->Invoke(true);
    widget->SetActive(false);
    RunFor(0.9);
    EXPECT_TRUE(model->done);

    // The hidden widget still hears the event and sets done to false. After its destruction the
    // icon lands and Gold gets its order back, but nothing reports, so done stays false.
    model->Fly->Invoke(true);
    widget->Destroy();
    RunFor(0.9);
    EXPECT_EQ(Plays("Gold"), 2);
    EXPECT_EQ(OrderOf("Gold"), 3);
    EXPECT_FALSE(model->done);
}

TEST_F(RewardFlightsTest, ACustomBinderNeedsATargetAndCanFlyFromIt) {
    const auto binder = ShowWidget("CustomUIFlyItemBinder", R"("inverse": true)")->Find<CustomUIFlyItemBinder>();
    binder->DoFly();
    EXPECT_TRUE(InTheAir().IsEmpty());

    binder->SetTarget(menu->FindChild("Gold")->Find<Canvas>());
    binder->DoFly();
    // With inverse set the icon starts at Gold, whose place of (300, 300) is (3, 3) at 100 pixels
    // to a unit.
    EXPECT_THAT(InTheAir().First()->Position().XY(), IsAbout(3, 3));
    EXPECT_FALSE(model->done);
    RunFor(0.9);
    EXPECT_TRUE(model->done);
    EXPECT_EQ(Plays("Gold"), 0);
}

TEST_F(RewardFlightsTest, PopsOfOneEventComeInTurnAndRemoveThemselves) {
    const Ref<MergeRewardPopManager> pops = MergeRewardPopManager::Instance();
    const auto numbers = [](const List<Ref<SceneObject>>& shown) {
        List<std::string> texts;
        for (const Ref<SceneObject>& pop : shown) {
            texts.Add(pop->FindInChildren<Text>()->GetText());
        }
        return texts;
    };
    mapCamera->SetPosition({10, 0, 0});
    int index = 0;
    // The index counts the pops of one event and is raised by the calls: to 1 here, not at all for
    // the amount of 0, which shows no pop, and to 2 for the -4.
    pops->DoRewardPop(ItemType::Exp, 5, {12, 0, 0}, index);
    pops->DoRewardPop(ItemType::Currency, 0, {12, 0, 0}, index);
    pops->DoRewardPop(ItemType::SpecialItem, -4, index);
    pops->DoGoldPlusChangePop(-15, {});
    EXPECT_EQ(index, 2);

    RunFor(0.1);
    ASSERT_THAT(numbers(OverTheMap()), ElementsAre("5"));
    EXPECT_TRUE(InTheAir().IsEmpty());
    // The map camera stands at x 10, so the world's 12 is seen at 2.
    EXPECT_THAT(OverTheMap()[0]->Position().XY(), IsAbout(2, 0.85f));
    EXPECT_EQ(OverTheMap()[0]->FindInChildren<Image>()->Sprite()->Name(), "Icon_Ecology");
    RunFor(0.3);
    // The lost gold is shown as 15 without a sign and is known by the name of its pop, while the
    // special item keeps its minus.
    ASSERT_THAT(numbers(OverTheMap()), ElementsAre("5", "15"));
    EXPECT_THAT(OverTheMap()[1]->Name(), HasSubstr("Loss"));
    ASSERT_THAT(numbers(InTheAir()), ElementsAre("-4"));
    EXPECT_THAT(InTheAir()[0]->Position().XY(), IsAbout(0, 0));
    // A box that opens over the map (the first at order 10) covers the pops of the map, not those of the middle.
    EXPECT_LT(OverTheMap()[0]->FindInParents<Canvas>()->SortingOrder(), 10);
    EXPECT_GT(InTheAir()[0]->FindInParents<Canvas>()->SortingOrder(), 10);
    RunFor(1.3);
    EXPECT_TRUE(OverTheMap().IsEmpty());
    EXPECT_TRUE(InTheAir().IsEmpty());
}

} // namespace
} // namespace ostrel
