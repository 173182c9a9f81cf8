/*
 * Shows widgets from JSON on a black backdrop and checks colours on the middle row of a
 * screenshot. The screen's middle is at x = 640 and one unit is one pixel, so a widget at -150 is
 * looked for at 490. The canvas tests check that kept drawings are reused while nothing changes
 * and renewed when something does. The later fixture holds back the painting of new sprites, so it
 * depends on the order of frame, late drawing and Finish().
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "support/InterfaceTest.h"

#include <thread>

namespace ostrel {
namespace {

/// Red, green and blue from 0 to 255, on the screen's middle row.
List<int> ColorAt(int x) {
    // Takes a new screenshot at each call, which draws the canvases if they need it.
    const Bitmap picture = Graphics::Instance().Screenshot();
    const Pixel pixel = picture.At(x, picture.Height() / 2);
    return {pixel.r, pixel.g, pixel.b};
}

/// What the cameras see, as the window draws it at the end of a frame.
void DrawAll() {
    // Draws without reading a picture back, for tests that need a drawing to have happened at a
    // certain moment.
    for (const Ref<Camera>& camera : Camera::All()) {
        RenderQueue::Instance().Collect(*camera);
    }
}

/// How many pixels of the screen's middle row, from `first` to before `end`, are not black.
int LitBetween(int first, int end) {
    const Bitmap picture = Graphics::Instance().Screenshot();
    int lit = 0;
    for (int x = first; x < end; ++x) {
        const Pixel pixel = picture.At(x, picture.Height() / 2);
        lit += pixel.r + pixel.g + pixel.b > 0 ? 1 : 0;
    }
    return lit;
}

class CanvasTest : public InterfaceTest {
protected:
    // Shown before a test's own widgets, so it lies beneath them and black means that nothing
    // covers the spot.
    const Weak<SceneObject> backdrop = Show(R"({"Image": {"mode": "Solid", "color": "#000"}})");
};

/// Counts its drawings.
class CountedImage : public Image {
public:
    // The count goes up only when the canvas asks for the widget's drawing again, not when it
    // reuses what it kept.
    void Draw(DrawList& list) override {
        ++draws;
        Image::Draw(list);
    }

    int draws = 0;
};

TEST_F(CanvasTest, WhatACanvasDrewIsKeptUntilAWidgetChangesAndEveryChangeShows) {
    const Weak<SceneObject> panel =
        Show(R"({"LayoutRect": {"size": [400, 100]}, "ClipRect": {}, "OpacityGroup": {}, "children": [
        {"name": "Red", "LayoutRect": {"size": 40, "at": [-150, 0]}, "Image": {"mode": "Solid", "color": "#f00"}},
        {"name": "Label", "LayoutRect": {"size": [90, 60], "at": [-50, 0]}, "Text": {"size": 50}},
        {"name": "Green", "LayoutRect": {"size": 40, "at": [50, 0]}, "Image": {"mode": "Solid", "color": "#0f0"}},
        {"name": "White", "LayoutRect": {"size": 40, "at": [50, 0]}, "Image": {"mode": "Solid"}},
        {"name": "Inner", "Canvas": {"sortingOrder": 1}, "LayoutRect": {"size": 40, "at": [150, 0]},
         "Image": {"mode": "Solid", "color": "#00f"}}]})");
    const auto find = [&](std::string_view path) { return panel->FindChild(path); };
    const Ref<CountedImage> counted = find("Red")->Add<CountedImage>();
    // Clear, so the counter leaves Red's pixels as they are.
    counted->SetColor(Color::Clear());
    EXPECT_THAT(ColorAt(490), ElementsAre(255, 0, 0));
    // Counted after the first screenshot, which had to draw; from here on the number must stand
    // still.
    const int draws = counted->draws;
    RunFrames(3);
    EXPECT_THAT(ColorAt(490), ElementsAre(255, 0, 0));
    EXPECT_EQ(counted->draws, draws) << "nothing changed, so nothing was drawn again";

    // The steps build on each other and must keep their order. Green and White share the spot at
    // 690: sending White to the back uncovers Green, and switching Green off then brings White out
    // again.
    const std::tuple<std::string_view, std::function<void()>, int, List<int>> steps[] = {
        {"a colour",
         [&] {
             find("Red")->Find<Image>()->SetColor({1, 1, 0});
         },
         490,
         {255, 255, 0}},
        {"a sibling's order", [&] { find("White")->SetSiblingIndex(0); }, 690, {0, 255, 0}},
        {"a switched off object", [&] { find("Green")->SetActive(false); }, 690, {255, 255, 255}},
        {"a move",
         [&] {
             // White is 40 wide, so it now covers 520 to 560, which the clip step relies on.
             LayoutRect::Of(*find("White")).SetAnchoredPosition({-100, 0});
         },
         540,
         {255, 255, 255}},
        {"a disabled graphic", [&] { find("Red")->Find<Image>()->SetEnabled(false); }, 490, {0, 0, 0}},
        {"an opacity, also that of a canvas inside",
         [&] { panel->Find<OpacityGroup>()->SetAlpha(0.2f); },
         790,
         {0, 0, 51}},
        {"a clip",
         [&] {
             // Narrowing the panel from 400 to 200 leaves 540 to 740 visible, so White is cut at
             // 530, where it showed before.
             LayoutRect::Of(*panel).SetSize({200, 100});
         },
         530,
         {0, 0, 0}},
    };
    for (const auto& [change, make, x, color] : steps) {
        SCOPED_TRACE(change);
        make();
        RunFrames();
        EXPECT_THAT(ColorAt(x), testing::ElementsAreArray(color));
    }

    const Ref<Text> label = find("Label")->Find<Text>();
    // The range starts at 565 to stay clear of White, which ends at 560, and lies within the
    // label's 545 to 635.
    EXPECT_EQ(LitBetween(565, 630), 0);
    label->SetText("HHH");
    RunFrames();
    EXPECT_GT(LitBetween(565, 630), 10);
    label->Node().SetActive(false);
    RunFrames();
    EXPECT_EQ(LitBetween(565, 630), 0);
}

// The outer clip spans 590 to 690. Red is 300 wide but ends there, so it shows at 685 and not at
// 695, dimmed to 0.2 × 255 = 51.
TEST_F(CanvasTest, ANestedCanvasKeepsTheOpacityAroundItButLeavesTheClipAndTheTreeOrder) {
    Show(R"({"LayoutRect": {"size": 100}, "ClipRect": {}, "OpacityGroup": {"alpha": 0.2}, "children": [
        {"name": "Over", "Canvas": {"sortingOrder": 1}, "LayoutRect": {"size": 20, "at": [200, 0]},
         "Image": {"mode": "Solid", "color": "#00f"}},
        {"name": "Clipped", "LayoutRect": {"size": 300}, "Image": {"mode": "Solid", "color": "#f00"}}]})");
    Show(R"({"LayoutRect": {"size": 40, "at": [200, 0]}, "Image": {"mode": "Solid", "color": "#0f0"}})");
    EXPECT_THAT(ColorAt(685), ElementsAre(51, 0, 0));
    EXPECT_THAT(ColorAt(695), ElementsAre(0, 0, 0));
    // Over lies outside the clip and still shows. It is also above the green square that was shown
    // after it, thanks to its sorting order: blue 51 over green 255 × 0.8 = 204.
    EXPECT_THAT(ColorAt(840), ElementsAre(0, 204, 51));
}

TEST_F(CanvasTest, AButtonSinksWithoutSlippingFromUnderThePointerAndGreysWhenDisabled) {
    const auto button =
        Show(R"({"LayoutRect": {"size": 200}, "Button": {}, "Image": {"mode": "Solid", "color": "#f00"}})")
            ->Find<Button>();
    // The button reaches from 540 to 740, so this point is 2 pixels inside its edge. Pressing
    // shrinks the picture away from the point, and it turns black.
    Press({738, 360});
    EXPECT_THAT(ColorAt(738), ElementsAre(0, 0, 0));
    Release();
    // Gives the canvas a drawing to keep from before the button has risen; if the rise did not
    // renew it, the next check would still find black.
    DrawAll();
    RunFor(0.5);
    EXPECT_THAT(ColorAt(738), ElementsAre(255, 0, 0)) << "it has risen again";

    // Only a click can disable the button, so the grey below also proves that the tap counted
    // although the picture had drawn back from the pointer.
    button->Clicked.Add(button, [&] { button->SetInteractable(false); });
    Tap({738, 360});
    RunFor(0.5);
    const List<int> color = ColorAt(738);
    EXPECT_GT(color[1], 0);
    // Red was 255, 0, 0; equal red and green mean that the colour itself has gone, not only its
    // brightness.
    EXPECT_EQ(color[0], color[1]);
}

TEST_F(CanvasTest, EveryTemplateOfTheKitLoadsAndDraws) {
    const List<std::string> paths = Resources::Instance().ListFiles("Kit");
    // Without this, an empty folder would let the loop pass with nothing loaded.
    ASSERT_FALSE(paths.IsEmpty());
    for (const std::string& path : paths) {
        Show(R"({"extends": ")" + path + "\"}");
    }
    // One drawing for all the templates together; no colours are compared, only that it goes
    // through.
    Graphics::Instance().Screenshot();
}

/// Three pictures that nothing has shown yet, on black.
class FirstShowingTest : public InterfaceTest {
protected:
    // Sprites are painted when first shown, so these names must not be drawn before the test wants
    // them to be.
    FirstShowingTest() {
        Resources::Instance().Provide("Sprites/Unshown", R"({"*": {"size": 40},
            "UnshownRed": "<rect width='40' height='40' fill='#f00'/>",
            "UnshownGreen": "<rect width='40' height='40' fill='#0f0'/>",
            "UnshownBlue": "<rect width='40' height='40' fill='#00f'/>"})");
        Show(R"({"Image": {"mode": "Solid", "color": "#000"}})");
    }

    /// Draws at the end of a long frame.
    static void DrawLate() {
        // The pause makes the frame long enough for painting to be handed to the other thread
        // instead of being done during the drawing.
        std::this_thread::sleep_for(std::chrono::milliseconds(12));
        DrawAll();
    }
};

TEST_F(FirstShowingTest, ALongFrameHasItsPicturesPaintedApartAndALaterFrameShowsThem) {
    // Nothing is painted ahead while the pointer is held.
    Input::Instance().FeedMouseButton(true);
    const std::array<std::string_view, 3> names{"UnshownRed", "UnshownGreen", "UnshownBlue"};
    for (int i = 0; i < 3; ++i) {
        // The places are -200, 0 and 200, which are 440, 640 and 840 on the screen.
        Show(Format(R"({{"LayoutRect": {{"size": 40, "at": [{0}, 0]}}, "Image": {{"sprite": "{1}"}}}})", 200 * (i - 1),
                    names[i]));
    }
    const auto painted = [&] {
        return std::ranges::count_if(names, [](std::string_view name) { return Sprite::Find(name)->IsPainted(); });
    };
    RunFrames();
    DrawLate();
    // The drawing has asked for the pictures but goes on without them, so none is painted yet.
    EXPECT_EQ(painted(), 0);
    // What the painting thread has painted goes into the atlas at the next frame's drawing.
    PaintAhead::Instance().Finish();
    EXPECT_EQ(painted(), 3);

    // The meshes drawn with a clear spot in place of a picture are built again.
    Input::Instance().FeedMouseButton(false);
    RunFrames();
    EXPECT_THAT(ColorAt(440), ElementsAre(255, 0, 0));
    EXPECT_THAT(ColorAt(640), ElementsAre(0, 255, 0));
    EXPECT_THAT(ColorAt(840), ElementsAre(0, 0, 255));
}

TEST_F(FirstShowingTest, WhatThePaintingThreadCannotPaintIsLoggedAndShowsNothing) {
    Resources::Instance().Provide("Sprites/Broken", R"({"BrokenFile": {"size": 40, "file": "Nowhere/Missing"}})");
    Input::Instance().FeedMouseButton(true);
    Show(R"({"LayoutRect": {"size": 40}, "Image": {"sprite": "BrokenFile"}})");
    RunFrames();
    DrawLate();
    PaintAhead::Instance().Finish();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere/Missing.svg: there is no such file")));
    // A failed picture counts as painted too, though it has nothing to show and the backdrop stays
    // visible.
    EXPECT_TRUE(Sprite::Find("BrokenFile")->IsPainted());
    EXPECT_THAT(ColorAt(640), ElementsAre(0, 0, 0));
}

} // namespace
} // namespace ostrel
