/*
 * Shows views described in JSON over a bound model and checks that values travel both ways between
 * the two. A case prepares the model, binds a view with ShowBound, then changes the model or acts
 * as the user would, and compares the components' state. Values set before the view exists test
 * the first transfer, later ones test an update. The slider cases use a second model, SampleRange,
 * whose limits and level can move in one notification.
 */
#include "BinderTest.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/binders/ButtonBinders.h"
#include "framework/binders/EditBinders.h"
#include "framework/binders/sprites/DynamicAtlasData.h"
#include "framework/binding/RelayCommand.h"

namespace ostrel {

// Binding paths in the views use the names registered here, so renaming a member means changing
// the JSON too. The command is added by hand with its action and the condition under which it may
// run.
OSTREL_REFLECT(SampleModel) {
    OSTREL_READ_WRITE(Number, Anything, View);
    OSTREL_READ_ONLY(Items, Limit);
    AddCommand(type, "CountDownCommand", &Self::CountDownCommand, &Self::CanCountDown);
}

namespace {

/// A range whose limits can all move in one notification.
class SampleRange : public BindableObject {
    OSTREL_OBJECT(SampleRange, BindableObject)
public:
    float Low() const { return low; }
    void SetLow(float value) { SetProperty(low, value, "Low"); }
    float High() const { return high; }
    float Level() const { return level; }
    void SetLevel(float value) { SetProperty(level, value, "Level"); }
    void SetHigh(float value) { SetProperty(high, value, "High"); }
    // All three fields are assigned before the one notification, so a listener never finds the
    // range half moved, for example with a low of 100 above a high of 1.
    void SetAll(float newLow, float newHigh, float newLevel) {
        low = newLow;
        high = newHigh;
        level = newLevel;
        NotifyAllPropertiesChanged();
    }

private:
    float low = 0;
    float high = 1;
    float level = 0.5f;
};

OSTREL_REFLECT(SampleRange) {
    OSTREL_READ_WRITE(Low, High, Level);
}

TEST_F(BinderTest, SelectorsSwitchTheirTargets) {

    // C stands in both lists and is expected to end up active whichever list is chosen: AC for
    // true, BC when inverted.
    constexpr const char* twoLists = R"("targets": ["A", "C"], "inverseTargets": ["B", "C"])";
    // The config's value is the left operand. With Greater and a bound 3, 0 > 3 fails and 5 > 3
    // holds, so only B and C show; with a bound 5 neither holds. LessEqual with 5 holds for both.
    const std::string numbers =
        R"("configs": [{"value": 0, "targets": ["A", "C"]}, {"value": 5, "targets": ["B", "C"]}])";
    // Two configs ask for the same text and only the first takes effect. The config without a
    // value is the one that a null selects. An enum value is matched by its name.
    const std::string texts =
        R"("configs": [{"value": "Info", "targets": ["A"]}, {"value": "Info", "targets": ["B"]}, {"targets": ["C"]}])";
    const struct {
        const char* selector;
        std::string fields;
        Value value;
        const char* shown;
    } cases[] = {
        {"BoolSelector", twoLists, true, "AC"},
        {"BoolSelector", twoLists + std::string(R"(, "inverse": true)"), true, "BC"},
        {"NullStringSelector", twoLists, nullptr, "AC"},
        {"NullStringSelector", twoLists, "x", "BC"},
        {"IntSelector", numbers + R"(, "testFunction": "Greater")", 3, "BC"},
        {"IntSelector", numbers + R"(, "testFunction": "Greater")", 5, ""},
        {"IntSelector", numbers + R"(, "testFunction": "LessEqual")", 5, "ABC"},
        {"StringSelector", texts, LogSeverity::Info, "A"},
        {"StringSelector", texts, nullptr, "C"},
        {"StringSelector", texts, "", ""},
    };
    for (const auto& each : cases) {
        model = New<SampleModel>();
        model->SetAnything(each.value);
        // B starts inactive and the others active, so a selector has to switch targets on as well
        // as off.
        ShowBound(Format(R"({{"{0}": {{"path": "Anything", {1}}},
            "children": [{{"name": "A"}}, {{"name": "B", "active": false}}, {{"name": "C"}}]}})",
                         each.selector, each.fields));
        std::string shown;
        for (const Ref<SceneObject>& child : view->Children()) {
            shown += child->Active() ? child->Name() : "";
        }
        EXPECT_EQ(shown, each.shown) << each.selector << ' ' << each.fields;
    }
}

TEST_F(BinderTest, ValuesReachTheirControls) {
    ShowBound(R"({"children": [
        {"name": "Label", "Text": {"color": "#00f"}, "TextBinder": {"path": "Anything", "formatString": "{0:F1}%"},
         "ColorSetter": {"path": "Number", "configs": [{"value": "2", "color": "#f00"}]}},
        {"name": "Bar", "LayoutRect": {"size": [110, 20]}, "Image": {}, "FillAmountBinder": {"path": "Anything"},
         "MaskFillBinder": {"fillAmountSourcePath": "Anything", "offset": 10, "revert": true}},
        {"name": "Custom", "Text": {}, "CustomizedBinder": {"target": ".:Text", "configs": [{"path": "Limit", "targetPath": "Text"}]},
         "CustomizedSetter": {"path": "Number", "target": ".:Text", "configs": [{"value": "2", "style": {"setters": [
            {"targetPath": "Nothing"}, {"targetPath": "Alpha", "value": {"valueType": "Float", "floatValue": 0.5}}]}}]}},
        {"name": "Bare", "TextBinder": {"path": "Number"}}]})");
    // Number is still 0, which matches no config of the ColorSetter, so the blue given in the view
    // stays.
    EXPECT_EQ(Part<Text>("Label")->Color(), Color(0, 0, 1));
    model->SetAnything(0.25f);
    model->SetNumber(2);
    // 0.25 is expected as 0.3, so a half is rounded up here and not to the even digit.
    EXPECT_EQ(Part<Text>("Label")->GetText(), "0.3%");
    EXPECT_EQ(Part<Text>("Label")->Color(), Color(1, 0, 0));
    EXPECT_EQ(Part<Image>("Bar")->FillAmount(), 0.25f);
    // The offset of 10 is kept out of the scaling. The other 100 of the width shrink by a quarter
    // because the fill is reverted, which leaves 10 + 75 = 85.
    EXPECT_THAT(Part<LayoutRect>("Bar")->Size(), IsAbout(85, 20));
    EXPECT_EQ(Part<Text>("Custom")->GetText(), "50");
    // The style's first setter names a property that Text lacks. That is reported, and the Alpha
    // setter after it must still apply.
    EXPECT_EQ(Part<Text>("Custom")->Alpha(), 0.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Require Text Component"), HasSubstr("Invalid propery Nothing")));
}

TEST_F(BinderTest, ColoursPlacesAndInteractivityFollowTheirValues) {
    const struct {
        const char* view;
        Value value;
        std::function<bool(const SceneObject&)> holds;
    } cases[] = {
        {R"({"Image": {}, "ColorBinder": {"path": "Anything"}})", Color(1, 0, 0),
         [](const SceneObject& view) { return view.Find<Image>()->Color() == Color(1, 0, 0); }},
        {R"({"LayoutRect": {"size": [50, 50]}, "RectLayoutBinder": {"anchoredPositionPath": "Anything"}})",
         Vector2(30, -20),
         [](const SceneObject& view) { return view.Find<LayoutRect>()->AnchoredPosition() == Vector2(30, -20); }},
        {R"({"InteractableBinder": {"path": "Anything", "targets": ["A", "B"]},
             "children": [{"name": "A", "Button": {}}, {"name": "B", "Toggle": {}}]})",
         false,
         [](const SceneObject& view) {
             return !view.FindChild("A")->Find<Button>()->Interactable() &&
                    !view.FindChild("B")->Find<Toggle>()->Interactable();
         }},
    };
    for (const auto& each : cases) {
        model = New<SampleModel>();
        model->SetAnything(each.value);
        ShowBound(each.view);
        EXPECT_TRUE(each.holds(*view)) << each.view;
    }
}

TEST_F(BinderTest, NamesBecomeSprites) {
    Spawn(
        R"({"SpriteNameConverter": {"converterName": "Icons", "missingSprite": "KitDisc", "emptySprite": "KitPill"}})");
    ShowBound(R"({"Image": {"sprite": "KitCard"}, "ImageBinder": {"path": "Anything", "converterName": "Icons"}})");
    // Anything is still unset, and a null removes the sprite that the view gave the image.
    EXPECT_FALSE(Part<Image>()->Sprite());
    // A known name gives its own sprite, an unknown one the missingSprite and an empty one the
    // emptySprite. The later pairs take their type from the first, which is why only that one is
    // spelled out.
    for (const auto& [name, shown] : {std::pair("KitTick", "KitTick"), {"Unheard", "KitDisc"}, {"", "KitPill"}}) {
        model->SetAnything(name);
        EXPECT_EQ(Part<Image>()->Sprite(), Sprite::Find(shown)) << name;
    }

    Resources::Instance().Provide("Atlases", R"({"atlasDatas": [{"spriteName": "KitTick", "atlasPath": "Kit"},
                                                                {"spriteName": "KitDisc", "atlasPath": "Absent"}]})");
    const auto atlases = Resources::Instance().Load<DynamicAtlasData>("Atlases");
    EXPECT_EQ(atlases->TryGetSprite("KitTick"), Sprite::Find("KitTick"));
    // All three lookups run, since || goes on after a null. KitPill has no entry and fails without
    // an error; KitDisc names an absent atlas and is asked for twice, but only one error is
    // expected.
    EXPECT_FALSE(atlases->TryGetSprite("KitPill") || atlases->TryGetSprite("KitDisc") ||
                 atlases->TryGetSprite("KitDisc"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Absent")));
}

TEST_F(BinderTest, AButtonFollowsItsCommandWhileBound) {
    model->SetNumber(1);
    ShowBound(R"({"extends": "Kit/Button", "ButtonBinder": {"path": "CountDownCommand"}})");
    int switches = 0;
    Part<ButtonBinder>()->InteractableEvent.Add([&] { ++switches; });
    // The first tap takes Number from 1 to 0, which makes CanCountDown false. The second must not
    // reach CountDownCommand, which has no guard of its own and would go on to -1.
    Tap(ScreenPointOf(view));
    Tap(ScreenPointOf(view));
    EXPECT_EQ(model->Number(), 0);
    EXPECT_FALSE(Part<Button>()->Interactable());

    model->SetNumber(3);
    // Several frames run so that an event raised in each frame would be noticed. Two are expected:
    // off at 0, on again at 3.
    RunFrames(3);
    EXPECT_EQ(switches, 2);
    context->SetSource(nullptr);
    Tap(ScreenPointOf(view));
    EXPECT_EQ(model->Number(), 3);
}

TEST_F(BinderTest, EditsAreWrittenBackButTheFirstValueIsNot) {
    model->SetNumber(70);
    ShowBound(R"({"children": [
        {"name": "Slider", "extends": "Kit/Slider", "SliderBinder": {"valuePath": "Number", "maxValuePath": "Limit"}}]})");
    // The limit of 50 clamps the slider, but the model keeps its 70: merely showing a view must
    // not alter the data.
    EXPECT_EQ(Part<Slider>("Slider")->Value(), 50);
    EXPECT_EQ(model->Number(), 70);
    // The tap hits the middle of a track from 0 to 50, and this edit is written back.
    Tap(ScreenPointOf(view->FindChild("Slider")));
    EXPECT_EQ(model->Number(), 25);

    model = New<SampleModel>();
    model->SetAnything(Box(List<std::string>{"Off", "On"}));
    ShowBound(R"({"children": [
        {"name": "Toggle", "extends": "Kit/Toggle", "ToggleBinder": {"path": "Number"}},
        {"name": "Choice", "extends": "Kit/Dropdown", "LayoutRect": {"at": [0, 100]},
         "DropdownBinder": {"valuePath": "Number", "stringOptionsPath": "Anything"}}]})");
    // Both controls are bound to Number. Switching the toggle on writes 1, and that selects the
    // dropdown's option at index 1.
    Tap(ScreenPointOf(view->FindChild("Toggle")));
    EXPECT_EQ(Part<Dropdown>("Choice")->Options()[Part<Dropdown>("Choice")->Value()], "On");
}

/// A slider whose value and limits are bound to the range's.
class SliderBinderTest : public BinderTest {
protected:
    Ref<Slider> SliderOn(SceneObject& panel, const Ref<SampleRange>& range) {
        // The source is set before the slider is spawned, so its first values already come from
        // this range. The panel must have a DataContext.
        panel.Find<DataContext>()->SetSource(range);
        return Spawn(R"({"extends": "Kit/Slider",
            "SliderBinder": {"valuePath": "Level", "minValuePath": "Low", "maxValuePath": "High"}})",
                     &panel)
            ->Find<Slider>();
    }
};

TEST_F(SliderBinderTest, ASliderFollowsARangeThatItsModelMoves) {
    // Each row starts from 0 to 1 at 0.5. A low of 100 passes the high of 1, and the slider then
    // has both limits and its value at 100. When limits and level move together to 100, 200 and
    // 150, no intermediate state may clamp the 150. A level outside the new range is clamped, as 0
    // is to -5.
    const struct {
        std::function<void(SampleRange&)> move;
        float low, high, level;
    } cases[] = {
        {[](SampleRange& range) { range.SetLow(100); }, 100, 100, 100},
        {[](SampleRange& range) { range.SetAll(100, 200, 150); }, 100, 200, 150},
        {[](SampleRange& range) { range.SetHigh(-5); }, -5, -5, -5},
        {[](SampleRange& range) { range.SetAll(-10, -5, 0); }, -10, -5, -5},
        {[](SampleRange& range) { range.SetAll(-10, -5, -7); }, -10, -5, -7},
    };
    for (const auto& each : cases) {
        const Ref<SampleRange> range = New<SampleRange>();
        const Weak<SceneObject> panel = Show(R"({"DataContext": {}, "LayoutRect": {"size": [400, 300]}})");
        const Ref<Slider> slider = SliderOn(*panel, range);
        each.move(*range);
        EXPECT_EQ(slider->MinValue(), each.low);
        EXPECT_EQ(slider->MaxValue(), each.high);
        EXPECT_EQ(slider->Value(), each.level);
        // Unlike the clamp at first binding, one caused by a later change of the model is written
        // back to it.
        EXPECT_EQ(range->Level(), each.level);
        panel->Destroy();
    }
}

// A NaN is no place on the track: the slider keeps the range and value that it had, and reports no change.
TEST_F(SliderBinderTest, ASliderRefusesANaNFromItsModel) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN spoils only its own setting: in the last row the low stays 0, while the high of 4 and
    // the level of 3 that come with it are accepted.
    const struct {
        std::function<void(SampleRange&)> move;
        float low, high, level;
    } cases[] = {
        {[&](SampleRange& range) { range.SetLow(nan); }, 0, 1, 0.5f},
        {[&](SampleRange& range) { range.SetHigh(nan); }, 0, 1, 0.5f},
        {[&](SampleRange& range) { range.SetLevel(nan); }, 0, 1, 0.5f},
        {[&](SampleRange& range) { range.SetAll(nan, nan, nan); }, 0, 1, 0.5f},
        {[&](SampleRange& range) { range.SetAll(nan, 4, 3); }, 0, 4, 3},
    };
    for (const auto& each : cases) {
        const Ref<SampleRange> range = New<SampleRange>();
        const Weak<SceneObject> panel = Show(R"({"DataContext": {}, "LayoutRect": {"size": [400, 300]}})");
        const Ref<Slider> slider = SliderOn(*panel, range);
        int changes = 0;
        // Subscribed after the binding, so the slider's first value is not counted.
        slider->Changed.Add([&](float) { ++changes; });
        each.move(*range);
        EXPECT_EQ(slider->MinValue(), each.low);
        EXPECT_EQ(slider->MaxValue(), each.high);
        EXPECT_EQ(slider->Value(), each.level);
        EXPECT_EQ(changes, each.level == 0.5f ? 0 : 1);
        EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("no number")));
        panel->Destroy();
    }
}

TEST_F(BinderTest, TypingIsValidatedAndWrittenBackAtItsEnd) {
    // Passes each character up to '9' in code order, signs such as '-' included, and turns the
    // rest into zero, which makes the field drop them.
    const auto digitsOnly = [](const std::string&, int, char32_t typed) { return typed <= U'9' ? typed : U'\0'; };
    model->SetAnything(Box(TextInputBinder::Validator(digitsOnly)));
    model->SetNumber(4);
    ShowBound(R"({"extends": "Kit/InputField",
        "TextInputBinder": {"textPath": "Number", "validateInputPath": "Anything", "updateSourceTrigger": "EditEnd"}})");
    Tap(ScreenPointOf(view));
    Input::Instance().FeedText("x2");
    RunFrames();
    // The field already holds 42, the x having been refused, but with EditEnd the model hears of
    // it only when editing ends.
    EXPECT_EQ(model->Number(), 4);
    Part<InputField>()->EndEditing();
    EXPECT_EQ(model->Number(), 42);
    // The field outlives its binder, so the validator has to be taken off it, or typing would
    // still run it.
    view->Find<TextInputBinder>()->Destroy();
    RunFrames();
    EXPECT_TRUE(Part<InputField>()->Validate.IsEmpty());
}

TEST_F(BinderTest, AnAnimatorThatComesBackGetsItsValueAndAFreshTrigger) {
    const auto knock = New<AnimatorTrigger>();
    model->SetAnything(knock);
    // The part after # keeps the keys of two binders of one type distinct within the JSON object.
    ShowBound(R"({"Animator": {"graph": {"states": {"Still": {}}}},
        "AnimatorBinder": {"path": "Number", "parameterName": "Force", "parameterType": "Int"},
        "AnimatorBinder#knock": {"path": "Anything", "parameterName": "Knock", "parameterType": "Trigger"}})");
    // Both bindings change while the object is hidden. The number must be caught up on return
    // however long that took, but a trigger counts only while fresh: after one hidden frame Knock
    // is set, after two it is not, and the first round's trigger must not linger either.
    for (const int framesHidden : {1, 2}) {
        view->SetActive(false);
        model->SetNumber(framesHidden);
        knock->SetTrigger();
        RunFrames(framesHidden);
        view->SetActive(true);
        EXPECT_EQ(Part<Animator>()->GetInt("Force"), framesHidden);
        EXPECT_EQ(Part<Animator>()->GetBool("Knock"), framesHidden == 1);
    }
}

TEST_F(BinderTest, AnInnerContextRestsWhileHidden) {
    model->SetAnything(New<SampleModel>(1));
    // The binder's path is read from the outer model, and the model found there becomes the source
    // for the text. The outer Number is 0, so a text of 1 proves that the inner one is used.
    ShowBound(R"({"DataContext": {}, "CustomDataContextBinder": {"path": "Anything", "unregister": true},
                  "Text": {}, "TextBinder": {"path": "Number"}})");
    view->SetActive(false);
    model->SetAnything(New<SampleModel>(2));
    EXPECT_EQ(Part<Text>()->GetText(), "1");
    view->SetActive(true);
    EXPECT_EQ(Part<Text>()->GetText(), "2");
}

TEST_F(BinderTest, ALabelStaysOverItsObjectWhileTheCameraPans) {
    const auto map =
        Spawn(R"({"children": [{"name": "Eye", "Camera": {"layers": [0]}}, {"name": "Lion", "position": [1, 2]}]})");
    model->SetAnything(map->FindChild("Lion"));
    ShowBound(R"({"LayoutRect": {}, "ScreenRectBinder": {"followTransformPath": "Anything"}})");
    map->FindChild("Eye")->SetPosition({3, 0, 0});
    RunFrames();
    // With the camera at 3, the lion is 2 units left of its centre and 2 above. At 100 pixels a
    // unit, that is 200 each way from the screen's centre at 640, 360.
    EXPECT_THAT(ScreenPointOf(view), IsAbout(640 - 200, 360 + 200));
}

TEST_F(BinderTest, ALabelKeepsInsideTheScreenWhileItsObjectShowsAndLeavesWithIt) {
    const auto map = Spawn(R"({"children": [{"name": "Eye", "Camera": {"layers": [0]}}, {"name": "Lion"}]})");
    model->SetAnything(map->FindChild("Lion"));
    ShowBound(R"({"LayoutRect": {"size": [100, 50]},
        "ScreenRectBinder": {"followTransformPath": "Anything", "keepInside": "Card"},
        "children": [{"name": "Card", "LayoutRect": {"anchor": "Fill"}}]})");
    // At 3.5 the lion is 350 pixels above the centre and still on the screen, so the label is held
    // inside the room: its top at 510 less half the label's height gives 485. At 4.5 the lion has
    // left the screen, and the label follows it out to 810 and does not stick to the edge. The
    // last two rows do the same at the bottom.
    const struct {
        float lionY;
        float labelY;
    } rows[] = {{3.5f, 510 - 25}, {4.5f, 360 + 450}, {-4, 360 - 400}, {-3.5f, 210 + 25}}; // in a room of 400x300
    for (const auto& row : rows) {
        map->FindChild("Lion")->SetPosition({0, row.lionY, 0});
        RunFrames();
        EXPECT_THAT(ScreenPointOf(view), IsAbout(640, row.labelY)) << row.lionY;
    }
}

TEST_F(BinderTest, TheFrameRateIsShownAlsoWhileTimeStandsStill) {
    // Scaled time now stands still, so a rate can only come from the real length of the frames,
    // here 0.05 seconds for 20 a second.
    App().Time().SetScale(0);
    view =
        Show(R"({"OstrelProfiler": {"frame": "Rate"}, "children": [{"name": "Rate", "active": false, "Text": {}}]})");
    for (int i = 0; i < 30; ++i) {
        Skip(TimeSpan::FromSeconds(0.05));
    }
    EXPECT_EQ(view->FindInChildren<Text>()->GetText(), "FPS: 20.00");
    EXPECT_EQ(view->FindInChildren<Text>()->Color(), Color(1, 1, 0));
}

} // namespace

} // namespace ostrel
