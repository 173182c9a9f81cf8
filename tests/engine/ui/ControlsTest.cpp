/*
 * Works the ready-made controls of the kit through fed pointer, wheel and key input, and checks
 * their values and the events they send. Tests show a template, find a point on it with
 * ScreenPointOf() and tap, press or drag there. Time then runs on where a control needs it to
 * coast, spring back or settle.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/InterfaceTest.h"

namespace ostrel {
namespace {

class ControlsTest : public InterfaceTest {
protected:
    /// A thousand units of content, topped by a button, behind a viewport of 200.
    Ref<ScrollView> ShowList() {
        // Content of 1000 behind a viewport of 200 leaves 800 to scroll, the number that the tests
        // below count with.
        return Show(R"({
            "extends": "Kit/ScrollList", "LayoutRect": {"anchor": "Center", "size": 200},
            "children": [{"name": "Viewport/Content", "children": [
                {"name": "Button", "extends": "Kit/Button", "LayoutRect": {"height": 200}},
                {"name": "Rest", "LayoutRect": {"height": 800}}]}]})")
            ->Find<ScrollView>();
    }
};

TEST_F(ControlsTest, AButtonIsClickedOnlyWhileUsableAndUnderThePointer) {
    const auto object = Show(R"({"extends": "Kit/Button", "OpacityGroup": {}})");
    const Ref<Button> button = object->Find<Button>();
    int clicks = 0;
    button->Clicked.Add([&] { ++clicks; });

    Press(ScreenPointOf(object));
    EXPECT_TRUE(button->IsPressed());
    Release();
    EXPECT_EQ(clicks, 1);

    // Let go away from the button, so it is pressed but not clicked.
    Drag(ScreenPointOf(object), {10, 10});
    button->SetInteractable(false);
    Tap(ScreenPointOf(object));
    // Usable again by itself, so the next tap is blocked by the opacity group alone.
    button->SetInteractable(true);
    object->Find<OpacityGroup>()->SetInteractable(false);
    Tap(ScreenPointOf(object));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, OneTabOfARowIsOn) {
    const auto row = Show(R"({"RowLayout": {}, "children": [
        {"name": "A", "extends": "Kit/Tab", "Toggle": {"isOn": true}}, {"name": "B", "extends": "Kit/Tab"}]})");
    Tap(ScreenPointOf(row->FindChild("B")));
    // A second tap on the tab that is on must not switch it off, or the row would be left with
    // none.
    Tap(ScreenPointOf(row->FindChild("B")));
    EXPECT_FALSE(row->FindChild("A/Chosen")->Active());
    EXPECT_TRUE(row->FindChild("B/Chosen")->Active());
}

TEST_F(ControlsTest, ASliderClampsAndTellsOnlyOfChanges) {
    const auto object = Show(R"({"extends": "Kit/Slider", "Slider": {"maxValue": 10, "wholeNumbers": true}})");
    const Ref<Slider> slider = object->Find<Slider>();
    List<float> told;
    slider->Changed.Add([&](float value) { told.Add(value); });

    // Pressing the middle gives 5, and dragging beyond the right end stops at 10. Setting 99 is
    // cut to 10, which is no change and isn't told; lowering the maximum to 4 pulls the value down
    // and is.
    Drag(ScreenPointOf(object), {1270, 0}, 1);
    slider->SetValue(99);
    slider->SetMaxValue(4);
    EXPECT_THAT(told, ElementsAre(5, 10, 4));
    EXPECT_EQ(ScreenPointOf(object->FindChild("Track/Handle")), ScreenPointOf(object->FindChild("Track"), {1, 0.5f}));
}

TEST_F(ControlsTest, AListCoastsAfterADragThatClicksNothingAndSpringsBack) {
    const Ref<ScrollView> list = ShowList();
    // The drag starts on this button, which fills the viewport while the list is at its top.
    list->Node().FindInChildren<Button>()->Clicked.Add([] { ADD_FAILURE(); });
    // Coasting and springing back must go on while the game's time stands still, as in a pause.
    App().Time().SetScale(0);

    Drag({640, 300}, {640, 400});
    const float released = list->Content().AnchoredPosition().y;
    EXPECT_NEAR(released, 90, 15);
    RunFor(3);
    EXPECT_GT(list->Content().AnchoredPosition().y, released + 100);
    // The speed must end at exactly zero, not just fade towards it.
    EXPECT_EQ(list->Velocity(), Vector2());

    // 1 is the top of the list, so dragging downwards from here pulls the content past its end.
    list->SetNormalizedPosition({0, 1});
    Drag({640, 440}, {640, 280});
    EXPECT_LT(list->Content().AnchoredPosition().y, -20);
    RunFor(1.5);
    EXPECT_THAT(list->Content().AnchoredPosition(), IsAbout(0, 0));
}

TEST_F(ControlsTest, TheWheelAndTheBarScrollAList) {
    const Ref<ScrollView> list = ShowList();
    const Ref<SceneObject> bar = list->Node().FindChild("Bar");
    // Fed before the move, so the wheel's turn is waiting when the pointer comes over the list.
    Input::Instance().FeedWheel(-2);
    MoveTo({640, 360});
    EXPECT_EQ(Input::Instance().TouchCount(), 0);
    RunFor(1);
    // The value is 1 at the top and 0 at the bottom, so 0.8 means 160 of the 800 have been
    // scrolled.
    EXPECT_NEAR(bar->Find<Scrollbar>()->Value(), 0.8f, 0.001f);

    Drag(ScreenPointOf(bar->FindChild("Handle")), {760, 0});
    EXPECT_THAT(list->Content().AnchoredPosition(), IsAbout(0, 800));

    // Only the button's 200 are left, as high as the viewport. The list must return to its top
    // from an offset that no longer exists, and the bar hides.
    list->Content().Node().FindChild("Rest")->SetActive(false);
    RunFor(1.5);
    EXPECT_THAT(list->Content().AnchoredPosition(), IsAbout(0, 0));
    EXPECT_FALSE(bar->Active());
}

TEST_F(ControlsTest, ADropdownClosesOnAChoiceOrAPressElsewhere) {
    const auto object = Show(R"({"extends": "Kit/Dropdown", "Dropdown": {"options": ["Ant", "Bee"]}})");
    const Ref<Dropdown> dropdown = object->Find<Dropdown>();
    Tap(ScreenPointOf(object));
    // The entries of the open list are objects named after their options.
    Tap(ScreenPointOf(object->FindChild("List/Bee")));
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(object->FindInChildren<Text>()->GetText(), "Bee");
    EXPECT_FALSE(dropdown->IsOpen());

    Tap(ScreenPointOf(object));
    Tap({5, 5});
    EXPECT_FALSE(dropdown->IsOpen());
}

TEST_F(ControlsTest, AFieldEditsCharactersNotBytes) {
    const auto object = Show(R"({"extends": "Kit/InputField", "InputField": {"text": "né", "characterLimit": 4}})");
    const Ref<InputField> field = object->Find<InputField>();
    // Returning U'\0' refuses a character, here the digit 7.
    field->Validate.Add([](const std::string&, int, char32_t typed) { return typed == U'7' ? U'\0' : typed; });
    List<std::string> ended;
    field->EditEnded.Add([&](const std::string& text) { ended.Add(text); });

    Input& input = Input::Instance();
    Tap(ScreenPointOf(object));
    input.FeedKey(Key::Left, true);
    // The caret stands between n and é. The 7 is refused, 好 and a go in and make "n好aé", and with
    // the limit of 4 reached b and c are dropped. Counted in bytes, the text would be 7 long.
    input.FeedText("7好abc");
    input.FeedKey(Key::End, true);
    // Removes the whole é, which is two bytes in UTF-8.
    input.FeedKey(Key::Backspace, true);
    input.FeedKey(Key::Enter, true);
    // Enter has ended the editing, so this x must not arrive. Keys and text are fed without a
    // frame in between and have to be handled in the order they came.
    input.FeedText("x");
    RunFrames();
    EXPECT_THAT(ended, ElementsAre("n好a"));
    EXPECT_EQ(field->Text(), "n好a");
}

} // namespace
} // namespace ostrel
