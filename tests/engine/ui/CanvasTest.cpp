#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "support/InterfaceTest.h"

namespace ostrel {
namespace {

class CanvasTest : public InterfaceTest {
protected:
    /// Red, green and blue from 0 to 255, on the screen's middle row.
    static List<int> ColorAt(int x) {
        const Bitmap picture = Graphics::Instance().Screenshot();
        const Pixel pixel = picture.At(x, picture.Height() / 2);
        return {pixel.r, pixel.g, pixel.b};
    }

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

} // namespace
} // namespace ostrel
