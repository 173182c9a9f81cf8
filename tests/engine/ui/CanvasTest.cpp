#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "support/InterfaceTest.h"

#include <thread>

namespace ostrel {
namespace {

/// Red, green and blue from 0 to 255, on the screen's middle row.
List<int> ColorAt(int x) {
    const Bitmap picture = Graphics::Instance().Screenshot();
    const Pixel pixel = picture.At(x, picture.Height() / 2);
    return {pixel.r, pixel.g, pixel.b};
}

class CanvasTest : public InterfaceTest {
protected:
    const Weak<SceneObject> backdrop = Show(R"({"Image": {"mode": "Solid", "color": "#000"}})");
};

TEST_F(CanvasTest, ANestedCanvasKeepsTheOpacityAroundItButLeavesTheClipAndTheTreeOrder) {
    Show(R"({"LayoutRect": {"size": 100}, "ClipRect": {}, "OpacityGroup": {"alpha": 0.2}, "children": [
        {"name": "Over", "Canvas": {"sortingOrder": 1}, "LayoutRect": {"size": 20, "at": [200, 0]},
         "Image": {"mode": "Solid", "color": "#00f"}},
        {"name": "Clipped", "LayoutRect": {"size": 300}, "Image": {"mode": "Solid", "color": "#f00"}}]})");
    Show(R"({"LayoutRect": {"size": 40, "at": [200, 0]}, "Image": {"mode": "Solid", "color": "#0f0"}})");
    EXPECT_THAT(ColorAt(685), ElementsAre(51, 0, 0));
    EXPECT_THAT(ColorAt(695), ElementsAre(0, 0, 0));
    EXPECT_THAT(ColorAt(840), ElementsAre(0, 204, 51));
}

TEST_F(CanvasTest, AButtonSinksWithoutSlippingFromUnderThePointerAndGreysWhenDisabled) {
    const auto button =
        Show(R"({"LayoutRect": {"size": 200}, "Button": {}, "Image": {"mode": "Solid", "color": "#f00"}})")
            ->Find<Button>();
    button->Clicked.Add(button, [&] { button->SetInteractable(false); });

    Press({738, 360});
    EXPECT_THAT(ColorAt(738), ElementsAre(0, 0, 0));
    Release();
    RunFor(0.5);
    const List<int> color = ColorAt(738);
    EXPECT_GT(color[1], 0);
    EXPECT_EQ(color[0], color[1]);
}

TEST_F(CanvasTest, EveryTemplateOfTheKitLoadsAndDraws) {
    const List<std::string> paths = Resources::Instance().ListFiles("Kit");
    ASSERT_FALSE(paths.IsEmpty());
    for (const std::string& path : paths) {
        Show(R"({"extends": ")" + path + "\"}");
    }
    Graphics::Instance().Screenshot();
}

/// Three pictures that nothing has shown yet, on black.
class FirstShowingTest : public InterfaceTest {
protected:
    FirstShowingTest() {
        Resources::Instance().Provide("Sprites/Unshown", R"({"*": {"size": 40},
            "UnshownRed": "<rect width='40' height='40' fill='#f00'/>",
            "UnshownGreen": "<rect width='40' height='40' fill='#0f0'/>",
            "UnshownBlue": "<rect width='40' height='40' fill='#00f'/>"})");
        Show(R"({"Image": {"mode": "Solid", "color": "#000"}})");
    }

    /// Draws what the cameras see, as the window does at the end of a frame.
    static void DrawLate() {
        std::this_thread::sleep_for(std::chrono::milliseconds(12));
        for (const Ref<Camera>& camera : Camera::All()) {
            RenderQueue::Instance().Collect(*camera);
        }
    }
};

TEST_F(FirstShowingTest, ALongFramePaintsOnlyAPictureThatHasWaitedAndAShortOneTheRest) {
    // Nothing is painted ahead while the pointer is held.
    Input::Instance().FeedMouseButton(true);
    const std::array<std::string_view, 3> names{"UnshownRed", "UnshownGreen", "UnshownBlue"};
    for (int i = 0; i < 3; ++i) {
        Show(Format(R"({{"LayoutRect": {{"size": 40, "at": [{0}, 0]}}, "Image": {{"sprite": "{1}"}}}})", 200 * (i - 1),
                    names[i]));
    }
    const auto painted = [&] {
        return std::ranges::count_if(names, [](std::string_view name) { return Sprite::Find(name)->IsPainted(); });
    };
    for (const int expected : {0, 1, 2}) {
        RunFrames();
        DrawLate();
        EXPECT_EQ(painted(), expected);
    }

    // The meshes drawn with a clear spot in place of a picture are built again.
    Input::Instance().FeedMouseButton(false);
    RunFrames();
    EXPECT_THAT(ColorAt(440), ElementsAre(255, 0, 0));
    EXPECT_THAT(ColorAt(640), ElementsAre(0, 255, 0));
    EXPECT_THAT(ColorAt(840), ElementsAre(0, 0, 255));
}

} // namespace
} // namespace ostrel
