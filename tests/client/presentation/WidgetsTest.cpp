/*
 * Tests the small widgets of the interface: playables, clips that rest out of view, inline
 * pictures, buttons, scroll views, localized texts and others. Each test writes its scene as JSON,
 * binds a WidgetModel where data is needed, and then moves time or feeds input. The checks read
 * the scene tree, so they depend on the names given in that JSON. Where a test follows a clip, the
 * expected values come from the clip's keys and the seconds that have run.
 */
#include "client/presentation/localization/Localization.h"
#include "client/presentation/playables/AnimationPlayables.h"
#include "client/presentation/playables/ItemScalePlayable.h"
#include "client/presentation/playables/ParticleLifetimes.h"
#include "client/presentation/playables/ParticlePlayable.h"
#include "client/presentation/playables/PlayableTrigger.h"
#include "client/presentation/widgets/CanvasPrinter.h"
#include "client/presentation/widgets/ContentFitImage.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/BindingUtility.h"
#include "framework/binding/DataContext.h"
#include "framework/binding/RelayCommand.h"
#include "support/InterfaceTest.h"

namespace ostrel {

// Count and PictureName are plain fields: writing them tells no binder. A test that changes one
// after binding has to call PublicNotifyPropertyChanged or rely on the value being read later.
class WidgetModel : public BindableObject {
    OSTREL_OBJECT(WidgetModel, BindableObject)
public:
    void AddOneCommand() { ++Count; }

    int Count = 0;
    std::string PictureName;
    Ref<PlayableTrigger> Pulse = New<PlayableTrigger>();
};

OSTREL_REFLECT(WidgetModel) {
    OSTREL_READ_ONLY(Count, PictureName, Pulse);
    OSTREL_COMMANDS(AddOneCommand);
}

namespace {

class WidgetsTest : public InterfaceTest {
protected:
    // The local reference ends with this method and the returned one is weak, so the model lives
    // only as long as something else, such as the view's data context, holds it.
    static Weak<WidgetModel> BindModel(const Weak<SceneObject>& view) {
        const Ref<WidgetModel> model = New<WidgetModel>();
        view->Find<DataContext>()->SetSource(model);
        return model;
    }

    // The clear colour hides the placeholder quad, which keeps room in the line for the picture
    // laid over it.
    static std::string Picture(std::string_view attributes) {
        return Format(R"(<color="#00000000"><quad name={0} /></color>)", attributes);
    }

    /// Two figures that wiggle up and down the same way, "Seen" at 0 and "Unseen" at 8.
    Weak<SceneObject> SpawnWigglers() {
        // The height runs from 0 to 1 in 0.7 s and then starts over. NAME and X are replaced
        // wherever they occur, so the text may hold no other capital X.
        const std::string wiggler = R"({"name": "NAME", "position": [X, 0], "LightWeightAnimationPlayer": {"clip": {
            "loop": true, "tracks": {"Figure:LocalPosition.y": [[0, 0], [0.7, 1, "Linear"]]}}},
            "children": [{"name": "Figure", "SpriteRenderer": {"sprite": "ItemShadow"}}]})";
        return Spawn(R"({"children": [)" + ReplaceAll(ReplaceAll(wiggler, "NAME", "Seen"), "X", "0") + ", " +
                     ReplaceAll(ReplaceAll(wiggler, "NAME", "Unseen"), "X", "8") + "]}");
    }

    // Reads the figure's height within its wiggler, so moving the wiggler itself does not change
    // it.
    static float HeightOf(const Weak<SceneObject>& wigglers, std::string_view name) {
        return wigglers->FindChild(name)->FindChild("Figure")->LocalPosition().y;
    }
};

TEST_F(WidgetsTest, APulseRestartsHoldsAndStopsOnItsTrigger) {
    const auto view = Spawn(R"({"DataContext": {}, "OstrelPlayableBinder": {"path": "Pulse"},
        "ItemScalePlayable": {"scaleRange": [1, 2], "duration": 1, "playMode": "PingPong"}})");
    // This reference keeps the trigger alive after the view and its model are gone, for the last
    // check.
    const Ref<PlayableTrigger> pulse = BindModel(view)->Pulse;
    // Each step is an action, the seconds that follow and the scale then expected. The scale goes
    // from 1 to 2 in one second and back in the next: resumed at 0.5 s, it is at 1.25 s after
    // another 0.75 s, which is 1.75 on the way down. Stop leaves the scale where it is. The last
    // play ends at 1 after one round; if it went on, it would be at 2 after 3 s.
    const std::tuple<PlayableAction, double, float> steps[] = {
        {PlayableAction::Play, 0.5, 1.5f},   {PlayableAction::Pause, 1, 1.5f}, {PlayableAction::Resume, 0.75, 1.75f},
        {PlayableAction::Play, 0.25, 1.25f}, {PlayableAction::Stop, 1, 1.25f}, {PlayableAction::Play, 3, 1}};
    for (const auto& [action, seconds, scale] : steps) {
        pulse->Invoke(action);
        RunFor(seconds);
        EXPECT_NEAR(view->LocalScale().x, scale, 0.06f) << EnumName(action);
    }
    view->DestroyNow();
    // The destroyed binder must have taken its handler off the trigger, or a later call would
    // reach a widget that is gone.
    EXPECT_TRUE(pulse->IsEmpty());
}

TEST_F(WidgetsTest, ALoopingClipPlaysAgainAfterItWasHidden) {
    const auto view = Spawn(R"({"AnimationPlayable": {"playOnEnable": true,
        "clip": {"loop": true, "tracks": {"LocalPosition.x": [[0, 0], [1, 1, "Linear"]]}}}})");
    view->SetActive(false);
    view->SetActive(true);
    // One and a half rounds of 1 s put x at 0.5. After Stop it must stay there; still playing, it
    // would reach 0.8.
    RunFor(1.5);
    view->Find<AnimationPlayable>()->Stop();
    RunFor(0.3);
    EXPECT_NEAR(view->LocalPosition().x, 0.5f, 0.06f);
}

TEST_F(WidgetsTest, AClipThatStandsStillMovesAgainOnTimeAndAPauseDoesNotCount) {
    // The clip rests at 0 for its first second, rises to 1 by 1.5 s and rests there until 2 s. A
    // player that skips work during a rest must still wake in time for the rise.
    const auto view = Spawn(R"({"AnimationPlayable": {"playOnEnable": true, "clip": {"loop": true, "tracks": {
        "LocalPosition.x": [[0, 0], [1, 0], [1.5, 1, "Linear"], [2, 1]]}}}})");
    const Ref<AnimationPlayable> playable = view->Find<AnimationPlayable>();
    RunFor(0.5);
    playable->Pause();
    RunFor(3);
    EXPECT_EQ(view->LocalPosition().x, 0);
    playable->Resume();
    // The 3 s of the pause do not count, so the clip is at 0.5 + 0.75 = 1.25 s, halfway up the
    // rise.
    RunFor(0.75);
    EXPECT_NEAR(view->LocalPosition().x, 0.5f, 0.1f);
    // The clip is now at 2.25 s, which is 0.25 s into its second round and back in the first rest.
    // One more second brings it to the middle of the rise again.
    RunFor(1);
    EXPECT_EQ(view->LocalPosition().x, 0) << "a new round";
    RunFor(1);
    EXPECT_NEAR(view->LocalPosition().x, 0.5f, 0.1f);
}

TEST_F(WidgetsTest, AClipOutOfViewPosesNothingAndComesIntoViewWhereItWouldHaveBeen) {
    // It sees the one at 0, and nothing near the one at 8 until it widens.
    const auto camera = Spawn(R"({"Camera": {"size": 2}})");
    // Both wigglers start together, so the one in view shows at any time the pose that the other
    // one should have.
    const auto pair = SpawnWigglers();
    const auto heightOf = [&](std::string_view name) { return HeightOf(pair, name); };
    RunFor(0.5);
    ASSERT_GT(heightOf("Seen"), 0.5f);
    EXPECT_EQ(heightOf("Unseen"), 0) << "posed out of view";

    // Twice, the second time after it has looped out of view.
    for (const double away : {0.0, 1.3}) {
        camera->Find<Camera>()->SetSize(2);
        RunFor(away);
        camera->Find<Camera>()->SetSize(12);
        // One frame must be enough to catch up, or the figure would be seen in an old pose.
        RunFrames();
        EXPECT_NEAR(heightOf("Unseen"), heightOf("Seen"), 0.001f) << "after " << away << " s more out of view";
        // It must also keep moving with the other from there on, not just be posed once.
        RunFor(0.2);
        EXPECT_NEAR(heightOf("Unseen"), heightOf("Seen"), 0.001f);
    }
}

TEST_F(WidgetsTest, AClipOutOfViewWakesWhereAViewFindsItAfterItMoved) {
    // One camera stays on the one at 0, to pose it as the one out of view would be; the other goes looking.
    Spawn(R"({"Camera": {"size": 2}})");
    // At y -40 with a size of 2, this camera sees neither of the two.
    const auto seeker = Spawn(R"({"position": [0, -40], "Camera": {"size": 2}})");
    const auto pair = SpawnWigglers();
    const auto heightOf = [&](std::string_view name) { return HeightOf(pair, name); };
    RunFor(0.5);
    ASSERT_EQ(heightOf("Unseen"), 0) << "posed out of view";

    // Moved far off while asleep, it is found where it went.
    pair->FindChild("Unseen")->SetPosition({-60, 90, 0});
    RunFor(0.1);
    // No camera looks at the new place yet, so the move alone must not wake the clip.
    ASSERT_EQ(heightOf("Unseen"), 0);
    // The clip wakes only if its whereabouts were brought up to date while it slept; looked for at
    // its old place, 8, it would stay at 0.
    seeker->SetPosition({-60, 90, 0});
    RunFrames();
    EXPECT_NEAR(heightOf("Unseen"), heightOf("Seen"), 0.001f);
}

TEST_F(WidgetsTest, ParticlesLastFromTheLastPlay) {
    const auto view = Spawn(R"({"ParticlePlayable": {"fx": "Sparks", "duration": 1},
        "children": [{"name": "Sparks", "active": false, "ParticleRenderer": {}}]})");
    // The second play comes at 0.8 s and moves the end from 1 s to 1.8 s. The sparks are therefore
    // still there at 1.6 s, at the end of the second round, and gone at 1.9 s.
    for (int i = 0; i < 2; ++i) {
        view->Find<ParticlePlayable>()->Play();
        RunFor(0.8);
        EXPECT_TRUE(view->FindChild("Sparks")->Active());
    }
    RunFor(0.3);
    EXPECT_FALSE(view->FindChild("Sparks")->Active());

    // An effect that plays when its helper is switched on is shown even where it was hidden.
    const auto helper = Spawn(R"({"active": false, "ParticleSystemPlayHelper": {"fx": "Rays"},
        "children": [{"name": "Rays", "active": false, "ParticleRenderer": {}}]})");
    helper->SetActive(true);
    EXPECT_TRUE(helper->FindChild("Rays")->Active());
}

TEST_F(WidgetsTest, AWidgetWaitsForAnotherToFinishClosing) {
    Spawn(R"({"TimeService": {}})");
    const auto view = Spawn(R"({"children": [
        {"name": "Old", "AnimActive": {}, "Animator": {"graph": {"defaults": {"Open": true},
            "states": {"Open": {}, "Closing": {"clip": {"length": 0.5}, "next": "Closed"}, "Closed": {}},
            "transitions": [{"from": "Open", "to": "Closing", "when": "!Open"}]}}},
        {"name": "New", "active": false, "AnimActive": {"openAfterClose": ["Old"]}}]})");
    // Old starts its closing clip of 0.5 s, and New is asked to open at once but has to wait for
    // it. At 0.4 s Old is still the one shown, and by 0.6 s they have changed places.
    BindingUtility::SetObjectActive(*view->FindChild("Old"), false);
    BindingUtility::SetObjectActive(*view->FindChild("New"), true);
    RunFor(0.4);
    EXPECT_TRUE(view->FindChild("Old")->Active() && !view->FindChild("New")->Active());
    RunFor(0.2);
    EXPECT_TRUE(!view->FindChild("Old")->Active() && view->FindChild("New")->Active());
}

TEST_F(WidgetsTest, InlinePicturesCoverTheirPlaceholdersAndAreReused) {
    const auto view = Show(R"({"extends": "Kit/IconText"})");
    const Ref<Text> text = view->Find<Text>();
    // The lone < opens no tag and must stay text. Nothing names no sprite, and 1.2.3 is no number,
    // so that offset counts as 0 and does not spoil the rest of the tag.
    const std::string line =
        "1 < 二 " + Picture("Nothing") + Picture("Icon_Heart size=40 offsetx=1.2.3 offsety=-8 mode=1.5");
    // The same line is set again after a text without pictures, so the picture must be taken up
    // anew instead of a second one being made.
    for (const std::string& shown : {line, std::string("none"), line}) {
        text->SetText(shown);
        RunFrames(2);
    }
    // Any number of errors may come, as long as each one is about the missing sprite.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Invalid sprite name Nothing")));
    ASSERT_EQ(view->Children().Count(), 1);
    const Ref<SceneObject> picture = view->FindChild("Emoji_Icon_Heart");
    // Spaces have no quad, so the glyphs before the heart are 1, <, 二 and the quad of Nothing,
    // which makes the heart number 4 counted from 0.
    const Vector2 quadCorner = text->Vertices()[4 * Text::VerticesPerGlyph].position;
    EXPECT_TRUE(picture->Active());
    // The vertex is the quad's upper left corner. Half of the size of 40 leads to the middle, 20
    // to the right and 20 down, and offsety takes it 8 further down.
    EXPECT_THAT(picture->Find<LayoutRect>()->AnchoredPosition(), IsAbout(quadCorner.x + 20, quadCorner.y - 20 - 8));
}

TEST_F(WidgetsTest, AHeldButtonRepeatsFasterAndFaster) {
    const auto view = Show(R"({"DataContext": {}, "Graphic": {}, "ContinuousButton": {"path": "AddOneCommand"}})");
    const auto model = BindModel(view);
    Tap(ScreenPointOf(view));
    // A second after a short tap the count is still 1, so letting go ends the repeating.
    RunFor(1);
    EXPECT_EQ(model->Count, 1);

    Press(ScreenPointOf(view));
    RunFor(1);
    // The tap gave one, and the first second of holding adds three.
    EXPECT_EQ(model->Count, 1 + 3);
    RunFor(2);
    // Counting starts anew after 3 s of holding, so the number below covers the fourth second
    // alone: about nine, against three in the first.
    model->Count = 0;
    RunFor(1);
    EXPECT_NEAR(model->Count, 9, 1);
}

TEST_F(WidgetsTest, AnInnerScrollViewPassesSidewaysDragsOutward) {
    // Inertia is off in both views, so the contents stop with the drag and the second drag starts
    // from rest.
    const auto outer =
        Show(R"({"ScrollView": {"content": "Wide", "horizontal": true, "vertical": false, "inertia": false},
        "children": [{"name": "Wide", "LayoutRect": {"size": [4000, 720]}, "Graphic": {},
            "VHScrollRect": {"content": "Tall", "throwParentScroll": true, "inertia": false},
            "children": [{"name": "Tall", "LayoutRect": {"size": 4000}}]}]})");
    // The drag goes 200 to the side and 20 up, so the inner view hands it on whole and its own
    // content does not move at all.
    Drag({600, 300}, {800, 320});
    // A copy, so that the second drag can be compared with where the first one ended.
    const Vector3 wide = outer->FindChild("Wide")->LocalPosition();
    EXPECT_GT(wide.x, 100);
    EXPECT_EQ(outer->FindChild("Wide/Tall")->LocalPosition().y, 0);

    // Now the 200 go upwards, and the inner view keeps the drag to itself.
    Drag({600, 300}, {620, 500});
    EXPECT_EQ(outer->FindChild("Wide")->LocalPosition().x, wide.x);
    EXPECT_GT(outer->FindChild("Wide/Tall")->LocalPosition().y, 100);
}

TEST_F(WidgetsTest, ThePrinterKeepsOnlyTheNodesNearTheView) {
    Resources::Instance().Provide("Dot", "{}");
    // The content is 300 high in three sections of 100, seen through a view of 50. Node 1 belongs
    // to the first two sections, so it must outlast the first one without being made again.
    const auto view = Show(R"({"LayoutRect": {"size": 50}, "ScrollView": {"content": "Content", "elastic": false},
        "CanvasPrinter": {"data": {"width": 50, "height": 300, "sectionWidth": 100, "sectionHeight": 100,
            "nodeList": [{"template": "@Dot"}, {"template": "@Dot", "index": 1}, {"template": "@Dot", "index": 2}],
            "sectionList": [{"nodeIndexList": [0, 1]}, {"nodeIndexList": [1]}, {"nodeIndexList": [2]}]}},
        "children": [{"name": "Content", "LayoutRect": {"anchor": "BottomLeft"}}]})");
    // The first nodes are made in these frames, before the handlers are added, so changes lists
    // only what scrolling brings about.
    RunFrames(2);
    std::string changes;
    const Ref<CanvasPrinter> printer = view->Find<CanvasPrinter>();
    printer->ObjectCreated.Add([&](const auto& args) { changes += Format("+{0}", args.node.index); });
    printer->ObjectDestroyed.Add([&](const auto& args) { changes += Format("-{0}", args.node.index); });
    // With the content moved down by 120 the view shows the heights 120 to 170, in the second
    // section; with 220 it shows 220 to 270, in the third.
    for (const float y : {-120.0f, -220.0f}) {
        view->Find<ScrollView>()->Content().SetAnchoredPosition({0, y});
        RunFrames(2);
    }
    EXPECT_EQ(changes, "-0+2-1");
    EXPECT_EQ(view->FindChild("Content")->Children().Count(), 2);
}

TEST_F(WidgetsTest, APanelKeepsToTheSafeArea) {
    const auto view = Show(R"({"LayoutRect": {"anchor": "Fill"}, "SetCanvasBounds": {"panels": ["."]}})");
    // The area leaves out 64 pixels on the left and 20 at the top. It is set after the panel is
    // shown, so the panel has to follow a change and not just read the area once.
    Screen::Instance().SetSize({1280, 720}, Rect{{64, 0}, {1280, 700}});
    RunFrames();
    // The corner (0, 1) is the upper left one, and screen points count upwards from the bottom.
    EXPECT_THAT(ScreenPointOf(view, {0, 1}), IsAbout(64, 700));
}

TEST_F(WidgetsTest, ABoundPictureKeepsItsDesignedSizeUnlessItIsSmaller) {
    Resources::Instance().Provide("Sprites/Fits", R"({"TestBig": {"size": 256, "emoji": "🍎"},
        "TestTall": {"size": [64, 300], "emoji": "🍎"}})");
    Spawn(R"({"SpriteNameConverter": {"converterName": "Fits"}})");
    const auto view = Show(R"({"LayoutRect": {"size": 100}, "DataContext": {}, "Image": {},
        "ContentFitImageBinder": {"path": "PictureName", "converterName": "Fits"}})");
    const Ref<WidgetModel> model = BindModel(view);
    const auto show = [&](const char* name) {
        model->PictureName = name;
        // PictureName is a plain field, so the binder learns of the new name only through this
        // call.
        model->PublicNotifyPropertyChanged("PictureName");
        RunFrames();
        return view->Find<LayoutRect>()->Size();
    };
    // The picture of 256 is larger than the designed 100 and is held to it.
    EXPECT_THAT(show("TestBig"), IsAbout(100, 100));
    // A width of 64 is below the designed 100, so the picture is shown at its own size, even
    // though its height of 300 is above it.
    EXPECT_THAT(show("TestTall"), IsAbout(64, 300));
    EXPECT_EQ(view->Find<Image>()->Sprite()->Name(), "TestTall");
}

TEST_F(WidgetsTest, TextsAndPicturesComeFromTheLanguage) {
    // The container lists only Signs and the widget only Sign; the language adds its code to both,
    // giving Signs.ENU and Sign-ENU.
    Resources::Instance().Provide("Sprites/Signs.ENU", R"({"Sign-ENU": {"size": 30, "emoji": "🍎"}})");
    Spawn(R"({"LocalizedSpriteContainer": {"fileNames": ["Signs"]}})");
    const auto view = Show(R"({"DataContext": {}, "children": [
        {"name": "Key", "Text": {}, "TextLocalize": {"key": "OK", "textStyle": {"groups": [{"style": {"fontSize": 40}}]}}},
        {"name": "Loop", "Text": {}, "TextLoop": {"key": "OK", "interval": 1, "loopSuffixs": [".", ".."]}},
        {"name": "Bound", "Text": {}, "CultureTextBinder": {"textSourcePath": "Count", "textFormatString": "{0:N0}"}},
        {"name": "Sign", "Image": {}, "ImageLocalize": {"spriteName": "Sign"}}]})");
    const auto textOf = [&](const char* name) { return view->FindChild(name)->Find<Text>(); };
    // No notification goes out for this value, so the text is right only if the binder reads it
    // after this line.
    BindModel(view)->Count = 1234567;
    // The language is set after the view is shown, so each widget has to take up the change by
    // itself.
    Localization::Instance().SetLanguage(Language::ENU);
    RunFor(2.5);
    EXPECT_EQ(textOf("Key")->GetText(), "OK");
    EXPECT_EQ(textOf("Key")->FontSize(), 40);
    // Two intervals of 1 s have passed after 2.5 s, and the second suffix is shown.
    EXPECT_EQ(textOf("Loop")->GetText(), "OK..");
    EXPECT_EQ(textOf("Bound")->GetText(), "1,234,567");
    EXPECT_THAT(view->FindChild("Sign")->Find<LayoutRect>()->Size(), IsAbout(30, 30));
}

TEST_F(WidgetsTest, AChosenAnswerGlowsUnderItsWords) {
    const auto option = Show(R"({"extends": "Menu/Mail/Option"})");
    List<std::string> drawn; // a canvas draws its graphics parents first, in the order of the tree
    // Inactive nodes are included, so the glow is found even while no answer is chosen.
    option->Walk(Inactive::Include, [&](const SceneObject& node) {
        if (node.Find<Graphic>()) {
            drawn.Add(node.Name());
        }
    });
    const auto glow = std::ranges::find(drawn, "Chosen");
    const auto words = std::ranges::find(drawn, "Label");
    // Both must be found before they are compared: a missing Label would give the end of the list,
    // and the comparison below would hold for no reason.
    ASSERT_NE(glow, drawn.end());
    ASSERT_NE(words, drawn.end());
    EXPECT_LT(glow, words);
}

} // namespace

} // namespace ostrel
