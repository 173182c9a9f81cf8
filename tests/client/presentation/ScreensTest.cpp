/*
 * Tests the stack of screen states, the locks on the pointer and the message boxes, all in one
 * scene made from Game/Screens. The fixture provides the templates, spawns the scene and
 * initializes both managers before a test begins. States show and hide panels, and both moving
 * panels and loading boxes can hold the pointer back. Boxes load over some frames, so many tests
 * act between the call to Open and the frame in which the box is there. The last fixture stands
 * apart and checks that pictures are painted ahead of use.
 */
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "support/InterfaceTest.h"

namespace ostrel {

namespace {

using enum MessageBoxResult;

class ScreensTest : public InterfaceTest {
protected:
    ScreensTest() {
        Resources& resources = Resources::Instance();
        // Boxes and dynamic panels are looked up under Menu/ by name, so One, Two and Late exist
        // only through these templates. Late's Destroy setting is what removes it when its state
        // is left.
        resources.Provide("Menu/One", R"({"extends": "Kit/MessageBox"})");
        resources.Provide("Menu/Two", R"({"extends": "Kit/MessageBox"})");
        resources.Provide("Menu/Late", R"({"extends": "Kit/Panel",
            "MenuPanelItem": {"dynamicPanel": "Destroy", "menuName": "Loaded"}})");
        // Brief is tagged Temporary and has no panels of its own. Slide takes 0.3 s to close and
        // ends in a state tagged Closed; its way back to Open names no starting state, so it can
        // be reopened in the middle of closing.
        root = Spawn(R"({"extends": "Game/Screens",
            "ScreenManagerEx": {"startState": "Home", "panels": ["Home", "Slide"], "screenStates": [
                {"name": "Home", "panels": ["Home"]}, {"name": "Sliding", "panels": ["Home", "Slide"]},
                {"name": "Brief", "tag": "Temporary"}, {"name": "Loaded", "dynamicPanel": "Late"}]},
            "children": [{"name": "Canvas", "children": [
                {"name": "Home", "extends": "Kit/Panel"},
                {"name": "Slide", "extends": "Kit/Panel", "Animator": {"graph": {
                    "states": {"Open": {}, "Closing": {"clip": {"length": 0.3}, "next": "Closed"}, "Closed": {"tag": "Closed"}},
                    "transitions": [{"from": "Open", "to": "Closing", "when": "!Open"}, {"to": "Open", "when": "Open"}],
                    "defaults": {"Open": true}}}}]}]})");
        screens = ScreenManagerEx::Instance();
        boxes = MessageBoxManager::Instance();
        screens->Initialize();
        boxes->Initalize();
    }

    // A panel that is not loaded has no entry, which counts as not shown. Boxes are asked for in
    // the same way.
    bool IsShown(std::string_view name) const { return screens->GetPanel(name) && screens->GetPanel(name)->Active(); }
    static bool PointerWorks() { return PointerDispatcher::Instance().Enabled(); }
    List<std::string> States() const { return screens->GetStateMemento().stateList; }
    List<std::string> Boxes() const { return boxes->MsgboxNameStack().ToList(); }
    // The item is used unchecked, so the box must have been opened before.
    std::string TitleOf(std::string_view name) const { return boxes->GetMessageBoxItem(name)->viewModel->TitleText(); }

    // Three frames are enough for a box to load. A test that needs it still loading calls Open
    // directly instead.
    void OpenAndLoad(const std::string& name, const MessageBoxArgs& args = {}) {
        boxes->Open(name, args);
        RunFrames(3);
    }

    Weak<SceneObject> root;
    Weak<ScreenManagerEx> screens;
    Weak<MessageBoxManager> boxes;
};

TEST_F(ScreensTest, StacksStates) {
    screens->PushState("Brief");
    EXPECT_FALSE(IsShown("Home"));
    // Leaving the temporary Brief drops it from the stack, so Sliding lies right above Home. The
    // list starts with the top state.
    screens->PushState("Sliding");
    EXPECT_THAT(States(), ElementsAre("Sliding", "Home"));
    EXPECT_EQ(screens->GetPanel("Slide")->Find<Canvas>()->SortingOrder(), 10);

    const StateMemento memento = screens->GetStateMemento();
    // Home is already in the stack and moves to the top instead of appearing twice. The two calls
    // with an unknown name change nothing and warn once each.
    screens->PushState("Home");
    screens->PushState("Nowhere");
    screens->ChangeState("Nowhere");
    EXPECT_THAT(States(), ElementsAre("Home", "Sliding"));
    EXPECT_EQ(TakeWarnings().Count(), 2);

    // The stack is Sliding over Home again. The first pop leaves Home, and the second may not
    // remove the last state.
    screens->SetStateStackMemento(memento);
    screens->PopState();
    screens->PopState();
    EXPECT_THAT(States(), ElementsAre("Home"));
}

TEST_F(ScreensTest, LocksThePointerWhileAPanelMoves) {
    screens->PushState("Sliding");
    EXPECT_FALSE(PointerWorks());
    RunFor(0.6);
    EXPECT_TRUE(PointerWorks());

    // The panel is reopened 0.1 s into its closing. The end of that closing must not hide it
    // afterwards.
    screens->PopState();
    RunFor(0.1);
    screens->PushState("Sliding");
    RunFor(1);
    EXPECT_TRUE(IsShown("Slide"));

    screens->PopState();
    // Closing takes 0.3 s, so the panel is still shown and the pointer locked at 0.2 s, and both
    // are over at 0.4 s.
    RunFor(0.2);
    EXPECT_TRUE(IsShown("Slide") && !PointerWorks());
    RunFor(0.2);
    EXPECT_TRUE(!IsShown("Slide") && PointerWorks());
}

TEST_F(ScreensTest, EveryKeyMustAllowThePointerAndNoneOutlivesTheScene) {
    screens->SetInputState("Tutorial", false);
    OpenAndLoad("One");
    // The box has loaded by now, but the Tutorial key alone still keeps the pointer locked.
    EXPECT_FALSE(PointerWorks());
    // The dispatcher outlives the scene, so a key left behind would lock the pointer for whatever
    // comes next.
    root->DestroyNow();
    EXPECT_TRUE(PointerWorks());
}

TEST_F(ScreensTest, LoadsADynamicPanelAnewEachTime) {
    for (int round = 0; round < 2; ++round) {
        screens->PushState("Loaded");
        // Home stays until Late has loaded, so the screen is not empty in between.
        EXPECT_TRUE(IsShown("Home"));
        RunFrames(3);
        EXPECT_TRUE(IsShown("Late") && !IsShown("Home"));
        screens->PopState();
        RunFrames();
        EXPECT_FALSE(root->FindChild("Canvas/Late"));
    }
}

TEST_F(ScreensTest, BoxesThatLoadTogetherKeepTheirOwnArguments) {
    boxes->Open("One", {.titleText = "First"});
    // One is still loading, and an exit at that time is ignored instead of closing it.
    EXPECT_EQ(boxes->PhysicExitCurrentMessageBox(), MessageBoxExitResult::IgnoreExit);
    OpenAndLoad("Two", {.titleText = "Second"});
    EXPECT_EQ(TitleOf("One") + TitleOf("Two"), "FirstSecond");

    // Two lies on top of One, so this closing brings a warning, but One is closed all the same.
    boxes->Close("One", true, No);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("not on the top")));
    EXPECT_THAT(Boxes(), ElementsAre("Two"));
    EXPECT_EQ(boxes->PhysicExitCurrentMessageBox(), MessageBoxExitResult::Success);
    EXPECT_EQ(boxes->CurrentOpenMSG(), "");
}

TEST_F(ScreensTest, ABoxClosedWhileItLoadsAnswersAndStaysHidden) {
    MessageBoxResult answer = None;
    boxes->Open("One", {.resultCallback = [&](MessageBoxResult result) { answer = result; }});
    // The answer must come although the box was never shown, and the end of loading must neither
    // show the box nor leave the pointer locked.
    boxes->CloseCurrentMessagebox(true, Cancel);
    RunFrames(3);
    EXPECT_EQ(answer, Cancel);
    EXPECT_TRUE(!IsShown("One") && PointerWorks());

    boxes->Open("One", {.titleText = "Again"});
    // No frames run in between: the box is loaded by now and opens at once, with the new title.
    EXPECT_TRUE(IsShown("One"));
    EXPECT_EQ(TitleOf("One"), "Again");
}

TEST_F(ScreensTest, AMissingBoxBlocksNothing) {
    OpenAndLoad("One");
    // A box that cannot be loaded gives no answer, so its callback fails the test if it runs.
    OpenAndLoad("Missing", {.resultCallback = [](MessageBoxResult) { ADD_FAILURE(); }});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Menu/Missing")));
    EXPECT_EQ(boxes->CurrentOpenMSG(), "One");
    EXPECT_THAT(Boxes(), ElementsAre("One"));
    EXPECT_TRUE(PointerWorks());
}

TEST_F(ScreensTest, CallbacksMayCloseAndReopenTheirOwnBox) {
    int answers = 0;
    // The callback closes the box that is just being closed. Were that taken as a new closing, it
    // would be called again without end; one answer shows that it is not.
    OpenAndLoad("One", {.resultCallback = [&](MessageBoxResult) {
                    ++answers;
                    boxes->Close("One", true, Yes);
                }});
    boxes->CloseCurrentMessagebox(true, Yes);
    EXPECT_EQ(answers, 1);

    const MessageBoxArgs second{.delayedCallback = [&](MessageBoxResult) { ++answers; }};
    // The first closing reopens One from its own late callback, and its remaining steps must not
    // hide the new box. Only the second closing then raises the answers from 1 to 2.
    boxes->Open("One", {.delayedCallback = [&](MessageBoxResult) { boxes->Open("One", second); }});
    boxes->CloseCurrentMessagebox(true, Yes);
    EXPECT_TRUE(IsShown("One"));
    boxes->CloseCurrentMessagebox(true, Yes);
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(Boxes().IsEmpty() && !IsShown("One"));
}

TEST_F(ScreensTest, QueuedBoxesOpenOneAtATimeByPriority) {
    boxes->PendingOpen("One", {}, 5);
    boxes->PendingOpen("Two", {}, 1);
    // The lower number goes first: Two with 1 before One with 5, although One was queued earlier.
    // The next box waits until the open one is closed.
    for (const char* name : {"Two", "One"}) {
        RunFrames(4);
        EXPECT_THAT(Boxes(), ElementsAre(name));
        boxes->CloseCurrentMessagebox(true, Yes);
    }
    RunFrames(4);
    EXPECT_TRUE(Boxes().IsEmpty());
}

// Has no scene of its own, since the boxes' manager must be spawned with its loadAhead list set.
class LoadAheadTest : public InterfaceTest {};

// The slider's knob is in no template that the scene holds, so only loading the kit ahead has it painted.
TEST_F(LoadAheadTest, PaintsTheKitsPicturesBeforeAnyBoxOpens) {
    Spawn(R"({"extends": "Game/Screens", "MessageBoxManager": {"loadAhead": ["Kit"]}})");
    RunFrames(2 * static_cast<int>(Resources::Instance().ListFiles("Kit").Count()));
    // The bound of 1000 frames makes painting that never ends a failed check instead of an endless
    // loop.
    for (int frame = 0; frame < 1000 && PaintAhead::Instance().IsBusy(); ++frame) {
        RunFrames(1);
        PaintAhead::Instance().Finish();
    }
    EXPECT_TRUE(Sprite::Find("KitKnob")->IsPainted());
}

} // namespace

} // namespace ostrel
