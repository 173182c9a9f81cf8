/*
 * Shows small interfaces described in JSON on a screen canvas and checks where their corners land,
 * how large they become and which object a pointer hits. Most tests read a first layout, change
 * something, run a frame so that rows, grids and fitters settle, and then read again. Positions
 * count from the bottom left of a 1280 by 720 screen, with y going up.
 */
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "support/InterfaceTest.h"

namespace ostrel {
namespace {

class LayoutTest : public InterfaceTest {
protected:
    // Points are fractions of the rectangle and come back in screen pixels, while SizeOf answers
    // in canvas units; the two differ once the canvas is scaled.
    static Vector2 CornerOf(const Weak<SceneObject>& object) { return ScreenPointOf(object, {0, 0}); }
    static Vector2 SizeOf(const Weak<SceneObject>& object) { return LayoutRect::Of(*object).Size(); }
};

TEST_F(LayoutTest, FilesPlaceRectanglesWhateverTheOrderOfTheirMembers) {
    // With no anchor the rectangle is centred: 640 - 100 = 540 and 360 - 50 = 310. Margins run
    // left, bottom, right, top, so 1280 - 3 = 1277 and 720 - 4 = 716.
    const std::pair<std::string, Rect> cases[] = {
        {R"("size": [200, 100])", {{540, 310}, {740, 410}}},
        {R"("anchor": "TopRight", "size": 50, "at": [-10, -20])", {{1220, 650}, {1270, 700}}},
        {R"("margin": [1, 2, 3, 4], "anchor": "Fill")", {{1, 2}, {1277, 716}}},
        {R"("anchor": "FillBottom", "margin": 10, "size": [0, 40], "at": [0, 5])", {{10, 5}, {1270, 45}}}};
    for (const auto& [fields, area] : cases) {
        const auto object = Show(R"({"LayoutRect": {)" + fields + "}}");
        EXPECT_THAT(CornerOf(object), IsAbout(area.min.x, area.min.y)) << fields;
        EXPECT_THAT(ScreenPointOf(object, {1, 1}), IsAbout(area.max.x, area.max.y)) << fields;
    }
}

TEST_F(LayoutTest, TheScreenCanvasNeverHasLessRoomThanItWasDesignedFor) {
    const auto corner = Show(R"({"LayoutRect": {"anchor": "TopRight", "size": 10}})");
    // The smaller ratio to the design size sets the scale: 1024 / 1280 = 0.8 gives 768 / 0.8 = 960
    // units of height, and 1080 / 720 = 1.5 gives 2520 / 1.5 = 1680 of width.
    const std::pair<Vector2, Vector2> cases[] = {
        {{1920, 1080}, {1280, 720}}, {{1024, 768}, {1280, 960}}, {{2520, 1080}, {1680, 720}}};
    for (const auto& [pixels, units] : cases) {
        Screen::Instance().SetSize(pixels);
        RunFrames();
        EXPECT_THAT(SizeOf(screen), IsAbout(units.x, units.y));
        EXPECT_THAT(ScreenPointOf(corner, {1, 1}), IsAbout(pixels.x, pixels.y));
    }
}

TEST_F(LayoutTest, AMovedObjectKeepsItsNewPlaceAndACopyKeepsItsAnchors) {
    const auto object = Show(R"({"LayoutRect": {"anchor": "Left", "size": 10}})");
    object->SetLocalPosition(object->LocalPosition() + Vector3(30, 5, 0));
    LayoutRect::Of(*object).SetSizeDelta({20, 20});
    EXPECT_THAT(LayoutRect::Of(*object).AnchoredPosition(), IsAbout(30, 5));

    const auto holder = Show(R"({"LayoutRect": {"size": 200}})");
    // The copy is placed by its anchors in the new parent, which spans 540 to 740: 540 + 30 = 570
    // across, and 360 + 5 less half its height of 20 = 355 up.
    EXPECT_THAT(CornerOf(object->Instantiate(holder.Get())), IsAbout(570, 355));
}

TEST_F(LayoutTest, RowsShareOutSpareRoomAndCloseUpOverHiddenChildren) {
    const auto row = Show(R"({
        "LayoutRect": {"anchor": "BottomLeft", "size": [300, 50]}, "RowLayout": {"padding": 10, "spacing": 5},
        "children": [{"name": "A", "LayoutRect": {"size": [40, 20]}},
                     {"name": "Loose", "LayoutRect": {"size": 99}, "LayoutItem": {"ignore": true}},
                     {"name": "B", "LayoutRect": {"height": 30}, "LayoutItem": {"grow": 1}}]})");
    EXPECT_THAT(CornerOf(row->FindChild("A")), IsAbout(10, 15));
    // B starts at 10 + 40 + 5 = 55 and grows to the right padding, so it is 300 - 10 - 55 = 235
    // wide. Loose takes no part.
    EXPECT_THAT(CornerOf(row->FindChild("B")), IsAbout(55, 10));
    EXPECT_THAT(SizeOf(row->FindChild("B")), IsAbout(235, 30));

    row->FindChild("A")->SetActive(false);
    RunFrames();
    // A hidden child gives up its spacing too: 300 - 2 * 10 = 280.
    EXPECT_THAT(SizeOf(row->FindChild("B")), IsAbout(280, 30));
}

TEST_F(LayoutTest, AGridWrapsAndItsFitterFollows) {
    const auto grid = Show(R"({
        "LayoutRect": {"anchor": "TopLeft", "width": 130}, "FitToContent": {"height": true},
        "GridLayout": {"cellSize": 50, "spacing": 10, "align": "TopLeft"},
        "children": [{"name": "A", "Graphic": {}}, {"name": "B", "Graphic": {}}]})");
    const Weak<SceneObject> third = grid->FindChild("A")->Instantiate(grid.Get());
    RunFrames();
    // Two cells need 110 of the 130 units and three would need 170, so the third wraps and the
    // height becomes 50 + 10 + 50.
    EXPECT_THAT(SizeOf(grid), IsAbout(130, 110));
    EXPECT_THAT(CornerOf(third), IsAbout(0, 610));
}

TEST_F(LayoutTest, NestedFittersSettleWithinTheFrame) {
    const auto bubble = Show(R"({"extends": "Kit/Bubble"})");
    const Ref<Text> label = bubble->FindInChildren<Text>();
    label->SetText("A sentence that is far too long to stand on one line of a bubble");
    RunFrames();
    EXPECT_EQ(label->LineCount(), 3);
    EXPECT_EQ(label->FittedSize(), label->FontSize());
    EXPECT_THAT(SizeOf(bubble->FindChild("Card")), IsAbout(280 + 36, label->PreferredLength(Axis::Vertical) + 24));
}

TEST_F(LayoutTest, HitsFollowOrderClipsAndGroups) {
    const auto top = Show(R"({"children": [
        {"name": "Raised", "Canvas": {"sortingOrder": 1}, "OpacityGroup": {}, "Graphic": {}},
        {"name": "Back", "Graphic": {}},
        {"name": "Window", "LayoutRect": {"size": 100}, "ClipRect": {},
         "children": [{"name": "Wide", "LayoutRect": {"size": 400}, "Graphic": {}}]}], "Graphic": {}})");
    const auto nameAt = [](float x) { return PointerDispatcher::Instance().ObjectAt({x, 360})->Name(); };
    EXPECT_EQ(nameAt(640), "Raised");
    EXPECT_EQ(top->FindChild("Raised")->Layer(), screen->Layer());

    top->FindInChildren<OpacityGroup>()->SetCatchesPointer(false);
    // Wide lies in the later sibling, so it covers Back.
    EXPECT_EQ(nameAt(640), "Wide");
    // Wide reaches 840, but its window clips it at 690, so the hit falls through to Back.
    EXPECT_EQ(nameAt(740), "Back");
}

} // namespace
} // namespace ostrel
