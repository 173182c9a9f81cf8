/*
 * Draws small scenes and compares single pixels, and checks that what the render queue keeps
 * between frames stays true to the scene. Load builds a scene from JSON, Shot renders it into a
 * bitmap, and the view shows 100 by 100 units with one pixel to a unit and y going up, so
 * positions in a scene can be read as pixels. Many tests take a first shot to fill the kept list,
 * change something and take another; without the first there would be nothing stale to find.
 * Sketch and StartedSquare stand in where a test needs its own drawing or a count of drawings.
 */
#include "engine/render/DrawingTest.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SharedAtlas.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMap.h"
#include "engine/render/paint/Typeface.h"

#include <thread>

namespace ostrel {
namespace {

struct Probe {
    int x;
    int y;
    const char* color;
};

// Goes through all probes even after one fails, so a wrong picture shows all its wrong points in
// one run.
void ExpectPixels(const Bitmap& picture, const List<Probe>& probes) {
    for (const Probe& probe : probes) {
        EXPECT_THAT(picture.At(probe.x, probe.y), Shows(probe.color)) << "at " << probe.x << ", " << probe.y;
    }
}

struct Sketch final : Renderer {
    // In the initializer the name in the brackets is the parameter, which hides the member, so the
    // function is moved into the member.
    explicit Sketch(std::function<void(DrawList&)> draw) : draw(std::move(draw)) {}
    void Draw(DrawList& list) override { draw(list); }

    // Called whenever the scene is drawn. What it captures by reference must outlive the last
    // shot.
    std::function<void(DrawList&)> draw;
};

void AddSketch(std::function<void(DrawList&)> draw) {
    SceneObject::Create("Sketch")->Add<Sketch>(std::move(draw));
}

/// Shows a red square once it has started, as a view does once it is bound, and counts its drawings.
class StartedSquare final : public Renderer {
    OSTREL_OBJECT(StartedSquare, Renderer)
public:
    // Drawn again only after a change, which makes the count of drawings tell something.
    StartedSquare() { redraws = Redraws::WhenChanged; }

    int drawings = 0;

private:
    void OnStart() override {
        started = true;
        // A drawing made before the start would be kept and stay white without this.
        Redraw();
    }
    Rect LocalBounds() const override { return {{0, 0}, {20, 20}}; }
    void Draw(DrawList& list) override {
        ++drawings;
        list.AddRect(LocalBounds(), started ? Color::Parse("#f00").value() : Color::White());
    }

    bool started = false;
};

OSTREL_REFLECT(StartedSquare) {}

TEST_F(DrawingTest, SpritesShowInEveryMode) {
    // Flipping mirrors about the node at 40, so pixel 42 goes to 37 and 57 to 22. Half see-through
    // green on black gives 80 in hex. A quarter filled from the far end of a square from 40 to 60
    // covers 55 to 60, which holds 57 and not 53. Red turned grey keeps about 0.3 of 255, which is
    // 4c, and a shine of 0.5 goes half the way to white.
    const std::pair<std::string, List<Probe>> cases[] = {
        {R"("sprite": "TestFlag")", {{42, 57, "#00f"}, {57, 42, "#f00"}, {42, 42, "#f00"}, {61, 50, "#000"}}},
        {R"("sprite": "TestFlag", "flipX": true, "flipY": true)", {{37, 22, "#00f"}, {22, 22, "#f00"}}},
        {R"("sprite": "TestWhite", "color": "#00ff0080")", {{50, 50, "#008000"}}},
        {R"("sprite": "TestFrame", "drawMode": "Sliced", "size": 50)",
         {{42, 65, "#fff"}, {46, 65, "#f00"}, {83, 83, "#f00"}, {88, 88, "#fff"}}},
        {R"("sprite": "TestFrame", "drawMode": "Tiled", "size": [30, 20])",
         {{50, 50, "#f00"}, {61, 50, "#fff"}, {68, 50, "#f00"}, {72, 50, "#000"}}},
        {R"("sprite": "TestRed", "drawMode": "Filled", "fillAmount": 0.25, "fillReversed": true)",
         {{57, 50, "#f00"}, {53, 50, "#000"}}},
        {R"("sprite": "TestRed", "drawMode": "Filled", "fillMethod": "Radial", "fillAmount": 0.4)",
         {{58, 58, "#f00"}, {58, 44, "#f00"}, {52, 42, "#000"}, {45, 55, "#000"}}},
        {R"("sprite": "TestRed", "material": "Materials/Grey")", {{50, 50, "#4c4c4c"}}},
        {R"("sprite": "TestRed", "material": {"look": {"shine": 0.5}})", {{50, 50, "#ff8080"}}},
        {R"("sprite": "TestRed", "material": "Materials/Silhouette", "color": "#0f0")", {{50, 50, "#0f0"}}},
    };
    for (const auto& [fields, probes] : cases) {
        SCOPED_TRACE(fields);
        Load(R"({"name": "Sprite", "position": [40, 40], "SpriteRenderer": {)" + fields + "}}");
        ExpectPixels(Shot(), probes);
    }
}

TEST_F(DrawingTest, OrderGoesByGroupThenOrderThenDepthAndFollowsChanges) {
    Load(R"({"name": "Group", "position": [0, 0, 1], "SortingGroup": {}, "children": [
                {"name": "Red", "SpriteRenderer": {"sprite": "TestRed", "sortingOrder": 9}},
                {"name": "Blue", "SpriteRenderer": {"sprite": "TestWhite", "color": "#00f"}}]},
            {"name": "White", "SpriteRenderer": {"sprite": "TestWhite"}})");
    // All the sprites cover this pixel, so its colour tells which one is in front.
    const auto front = [] { return Shot().At(10, 10); };

    EXPECT_THAT(front(), Shows("#fff")) << "an order inside a group does not count outside it";
    // A smaller z is nearer. The group passes White as a whole, and inside it Red leads by its
    // order of 9.
    Node("Group").SetPosition({0, 0, -1});
    EXPECT_THAT(front(), Shows("#f00"));
    Node("Group/Blue").Find<Renderer>()->SetSortingOrder(9);
    EXPECT_THAT(front(), Shows("#00f")) << "of equals the later one is in front";
    // The group's own order comes before its depth, so -1 puts it behind White although it is
    // nearer.
    Node("Group").Find<SortingGroup>()->SetSortingOrder(-1);
    EXPECT_THAT(front(), Shows("#fff"));
    // Without the group its members are sorted by themselves, and an order of 9 beats the 0 of
    // White.
    Node("Group").Find<SortingGroup>()->SetEnabled(false);
    EXPECT_THAT(front(), Shows("#00f"));
    Node("Group/Blue").DestroyNow();
    // The camera does not show layer 3. Red would otherwise be in front with its order of 9.
    Node("Group/Red").SetLayer(3);
    EXPECT_THAT(front(), Shows("#fff"));
}

TEST_F(DrawingTest, ManyThatMoveAtOnceTakeTheirPlacesInTheOrder) {
    Load(R"({"name": "Red", "position": [0, 0, 1], "SpriteRenderer": {"sprite": "TestRed"}},
            {"name": "Green", "position": [0, 0, 2], "SpriteRenderer": {"sprite": "TestWhite", "color": "#0f0"}},
            {"name": "Blue", "position": [0, 0, 3], "SpriteRenderer": {"sprite": "TestWhite", "color": "#00f"}},
            {"name": "White", "position": [500, 0, 0], "SpriteRenderer": {"sprite": "TestWhite"}})");
    const auto front = [] { return Shot().At(10, 10); };
    EXPECT_THAT(front(), Shows("#f00"));

    // Two move between one shot and the next, here and further down, so the kept order has to
    // place several at once and cannot treat them one by one against neighbours that are still in
    // their old places.
    Node("Red").SetPosition({0, 0, 4});
    Node("Blue").SetPosition({0, 0, 0});
    EXPECT_THAT(front(), Shows("#00f"));
    Node("Blue").SetPosition({500, 0, 0});
    Node("White").SetPosition({0, 0, 2.5f});
    EXPECT_THAT(front(), Shows("#0f0")) << "one left the view and another came in behind the front";
    Node("Green").SetPosition({0, 0, 5});
    Node("Red").SetPosition({0, 0, 3});
    EXPECT_THAT(front(), Shows("#fff"));
    Node("White").SetPosition({0, 0, 6});
    EXPECT_THAT(front(), Shows("#f00"));
    // Red leaves the view, and of those left Green at 5 is nearer than White at 6.
    Node("Red").SetPosition({500, 0, 0});
    EXPECT_THAT(front(), Shows("#0f0"));
}

TEST_F(DrawingTest, WhatChangesBesideAGapOrAMoverKeepsItsPlaceInTheOrder) {
    // A shader of its own keeps Painted out of the batch of the others, so moving it past them
    // changes the batches and not just the order within one.
    Resources::Instance().Provide("Shaders/Paint", "uniform vec4 paint; void main() { result = paint; }", ".frag");
    Load(R"({"name": "Red", "position": [0, 0, 1], "SpriteRenderer": {"sprite": "TestRed"}},
            {"name": "Painted", "position": [0, 0, 8], "SpriteRenderer": {"sprite": "TestRed",
                "material": {"shader": "Paint", "values": {"paint": "#ff0"}}}},
            {"name": "Green", "position": [0, 0, 2], "SpriteRenderer": {"sprite": "TestWhite", "color": "#0f0"}},
            {"name": "Blue", "position": [0, 0, 3], "SpriteRenderer": {"sprite": "TestWhite", "color": "#00f"}},
            {"name": "White", "position": [0, 0, 4], "SpriteRenderer": {"sprite": "TestWhite"}})");
    const auto front = [] { return Shot().At(10, 10); };
    const auto recolor = [](const char* name, const char* color) {
        Node(name).Find<SpriteRenderer>()->SetColor(Color::Parse(color).value());
    };
    EXPECT_THAT(front(), Shows("#f00"));

    Node("Red").DestroyNow();
    recolor("Green", "#ff0");
    EXPECT_THAT(front(), Shows("#ff0")) << "drawn again beside the gap";
    // Green is drawn again in the same frame in which White moves in front of it, so a redraw in
    // place and a move meet in one pass.
    recolor("Green", "#f0f");
    Node("White").SetPosition({0, 0, 0});
    EXPECT_THAT(front(), Shows("#fff"));
    Node("White").SetPosition({0, 0, 2.5f});
    recolor("Blue", "#0ff");
    recolor("Green", "#0f0");
    EXPECT_THAT(front(), Shows("#0f0")) << "the one behind it moved in between its neighbours";
    // Green goes to the far end while White, recoloured in the same frame, is left as the nearest
    // at 2.5.
    Node("Green").SetPosition({0, 0, 9});
    recolor("White", "#f00");
    EXPECT_THAT(front(), Shows("#f00"));
    // With White behind everything, Blue at 3 is the nearest and shows the colour it was given
    // while it was covered.
    Node("White").SetPosition({0, 0, 9.5f});
    EXPECT_THAT(front(), Shows("#0ff"));
    Node("Painted").SetPosition({0, 0, 2});
    EXPECT_THAT(front(), Shows("#ff0")) << "it swapped places with one drawn in another batch";
    // Back behind Blue, so the batches have to change places a second time, in the other
    // direction.
    Node("Painted").SetPosition({0, 0, 4});
    EXPECT_THAT(front(), Shows("#0ff"));
}

TEST_F(DrawingTest, AFigureSwitchedForAnotherInOneFrameTakesItsPlaceAndTheListIsKept) {
    Load(R"({"name": "Back", "position": [0, 0, 2], "SpriteRenderer": {"sprite": "TestWhite"}},
            {"name": "Walker", "position": [10, 0, 1], "children": [
                {"name": "Red", "SpriteRenderer": {"sprite": "TestRed"}},
                {"name": "Blue", "active": false, "SpriteRenderer": {"sprite": "TestWhite", "color": "#00f"}}]},
            {"name": "Front", "position": [20, 0, 0], "SpriteRenderer": {"sprite": "TestWhite", "color": "#0f0"}})");
    const Ref<Camera> camera = Node("Camera").Find<Camera>();
    // A list put together again holds no more triangles than it draws, and adds the vertices of what came in.
    const auto sizes = [&] {
        const DrawList& list = RenderQueue::Instance().Collect(*camera);
        return std::pair(list.Vertices().size(), list.Indices().size());
    };
    // Pixel 15 lies on Walker and Back, 5 on Back alone, and 25 on Walker and Front. The last
    // stays green throughout, which shows that what is drawn after Walker was not disturbed.
    const auto expect = [](const char* walker, const char* back) {
        ExpectPixels(Shot(), {{15, 10, walker}, {5, 10, back}, {25, 10, "#0f0"}});
    };
    expect("#f00", "#fff");
    const auto kept = sizes();

    Node("Walker/Red").SetActive(false);
    Node("Walker/Blue").SetActive(true);
    expect("#00f", "#fff");
    EXPECT_EQ(sizes(), kept) << "the one that came in took the stretch of the one that went";
    Node("Walker/Blue").SetActive(false);
    Node("Walker/Red").SetActive(true);
    expect("#f00", "#fff");
    EXPECT_EQ(sizes(), kept);

    Node("Walker/Red").SetActive(false);
    expect("#fff", "#fff");
    EXPECT_EQ(sizes(), kept) << "what went leaves an empty stretch";
    Node("Walker/Blue").SetActive(true);
    expect("#00f", "#fff");
    EXPECT_EQ(sizes(), kept) << "which a later one takes";
    // Now behind Back, so pixel 15 turns white although Blue is still active.
    Node("Walker").SetPosition({10, 0, 3});
    expect("#fff", "#fff");
}

// A walker that turns switches one figure off and the other on: the one that comes takes the other's place, and is
// drawn there once.
TEST_F(DrawingTest, AFigureThatTakesTheStretchOfAnotherIsDrawnOnceForIt) {
    Load(R"({"name": "Back", "position": [0, 0, 2], "SpriteRenderer": {"sprite": "TestWhite"}},
            {"name": "Walker", "position": [10, 0, 1], "children": [
                {"name": "Red", "StartedSquare": {}},
                {"name": "Blue", "StartedSquare": {}}]},
            {"name": "Front", "position": [20, 0, 0], "SpriteRenderer": {"sprite": "TestWhite", "color": "#0f0"}})");
    const Ref<Camera> camera = Node("Camera").Find<Camera>();
    Node("Walker/Blue").SetActive(false);
    // Two frames, so that Red has started and its final drawing is in the list before the sizes
    // are taken to compare with.
    Shot();
    Shot();
    const auto sizes = [&] {
        const DrawList& list = RenderQueue::Instance().Collect(*camera);
        return std::pair(list.Vertices().size(), list.Indices().size());
    };
    const auto kept = sizes();
    const auto turn = [&](std::string_view from, std::string_view to) {
        Node(Format("Walker/{0}", from)).SetActive(false);
        Node(Format("Walker/{0}", to)).SetActive(true);
        const StartedSquare& coming = *Node(Format("Walker/{0}", to)).Find<StartedSquare>();
        // The drawings are counted around a single Collect, made inside sizes, so a second drawing
        // in the same pass shows as 2. On the first turn Blue has not started yet, and even then
        // one is enough.
        const int before = coming.drawings;
        EXPECT_EQ(sizes(), kept);
        EXPECT_EQ(coming.drawings - before, 1) << "to " << to;
    };
    for (int round = 0; round < 3; ++round) {
        turn("Red", "Blue");
        turn("Blue", "Red");
    }
}

TEST_F(DrawingTest, OneThatWalksPastManyIsDrawnInItsOrderAmongThemInEveryFrame) {
    // Forty sprites overlapping in a row, each nearer than the one before, and one drawn in every frame that walks
    // through their depths: at a pixel it shows in front of the nearest sprite there once it is nearer.
    std::string row;
    for (int i = 0; i < 40; ++i) {
        // Tile i covers 2i to 2i + 20 at depth -i. At pixel x the nearest tile is therefore x / 2:
        // at 45 that is tile 22, which is red because 22 is even.
        row += R"({"name": "Tile)" + std::to_string(i) + R"(", "position": [)" + std::to_string(2 * i) + ", 0, " +
               std::to_string(-i) + R"(], "SpriteRenderer": {"sprite": "TestWhite", "color": ")" +
               (i % 2 == 0 ? "#f00" : "#0f0") + R"("}}, )";
    }
    Load(row + R"({"name": "Walker", "position": [40, 0, 0]})");
    Node("Walker").Add<Sketch>([](DrawList& list) { list.AddRect({{0, 0}, {20, 20}}, Color::Parse("#00f").value()); });
    // Jumps forwards and backwards by small and large steps. Halves keep the walker from ever
    // sharing a depth with a tile.
    const List<float> depths = {0.5f,  1.5f,  4.5f,  5.5f,  12.5f, 11.5f, 20.5f, 23.5f, 22.5f, 29.5f,
                                35.5f, 18.5f, 17.5f, 16.5f, 3.5f,  39.5f, 38.5f, 25.5f, 26.5f};
    for (int step = 0; step < depths.Count(); ++step) {
        // It also steps aside, so that triangles left from before would show.
        const int left = 40 + step % 2;
        const float nearness = depths[step];
        Node("Walker").SetPosition({static_cast<float>(left), 0, -nearness});
        const Bitmap picture = Shot();
        // Reaches past the walker on both sides for either place it stands in, 40 to 59 or 41 to
        // 60.
        for (int x = 39; x < 62; ++x) {
            const int nearest = x / 2;
            // With a nearness of 22.5 the walker is seen up to pixel 45, over tile 22, and at 46
            // tile 23 covers it.
            const bool walker = x >= left && x < left + 20 && nearness > static_cast<float>(nearest);
            const char* wanted = walker ? "#00f" : nearest % 2 == 0 ? "#f00" : "#0f0";
            ASSERT_THAT(picture.At(x, 10), Shows(wanted)) << "at " << x << " with the walker at " << nearness;
        }
    }
}

TEST_F(DrawingTest, WhatIsOutOfViewIsNotDrawnUntilItComesIn) {
    Load(R"({"name": "Far", "position": [500, 0], "children": [
                {"name": "Red", "SpriteRenderer": {"sprite": "TestRed"}}]})");
    Shot();
    // Nothing in view must cost no draw call at all, not an empty one.
    EXPECT_EQ(Graphics::Instance().DrawCallCount(), 0);

    Node("Far").SetPosition({});
    EXPECT_THAT(Shot().At(10, 10), Shows("#f00"));

    Node("Far").SetPosition({-30, 0, 0});
    Shot();
    // The sprite spans -30 to -10 and is out of view. Growing to 50 takes it to 20 without the
    // node moving, so the check for the view has to follow the size as well as the place.
    Node("Far/Red").Find<SpriteRenderer>()->SetSize({50, 50});
    EXPECT_THAT(Shot().At(10, 10), Shows("#f00"));

    Node("Far").SetActive(false);
    // Moved while inactive. Activating has to use the new place and leave nothing at the old one.
    Node("Far").SetPosition({50, 50, 0});
    Node("Far").SetActive(true);
    ExpectPixels(Shot(), {{10, 10, "#000"}, {60, 60, "#f00"}});
}

TEST_F(DrawingTest, WhatWasDrawnIsKeptOnlyUntilItChanges) {
    Load(R"({"name": "Left", "SpriteRenderer": {"sprite": "TestWhite"}},
            {"name": "Middle", "position": [30, 0], "SpriteRenderer": {"sprite": "TestWhite", "color": "#f00"}},
            {"name": "Right", "position": [60, 0], "SpriteRenderer": {"sprite": "TestWhite"}},
            {"name": "Unseen", "position": [85, 0], "SpriteRenderer": {"sprite": "TestWhite"}})");
    const Ref<SpriteRenderer> left = Node("Left").Find<SpriteRenderer>();
    // Drawn last, and with nothing to add.
    Node("Unseen").Find<SpriteRenderer>()->SetAlpha(0);
    const auto row = [] {
        const Bitmap picture = Shot();
        return std::vector<Pixel>{picture.At(10, 10), picture.At(40, 10), picture.At(70, 10)};
    };
    // Fills the kept list, so that the shots below test changes to it and not a fresh one.
    row();

    left->SetColor(Color::Parse("#0f0").value());
    EXPECT_THAT(row(), ElementsAre(Shows("#0f0"), Shows("#f00"), Shows("#fff"))) << "drawn again in its place";
    // A sliced sprite is made of more pieces than a simple one, so its new drawing does not fit
    // into the stretch it had.
    left->SetDrawMode(SpriteDrawMode::Sliced);
    left->SetAlpha(0.5f);
    EXPECT_THAT(row(), ElementsAre(Shows("#008000"), Shows("#f00"), Shows("#fff"))) << "it takes more room now";
    left->SetAlpha(0);
    Node("Middle").DestroyNow();
    EXPECT_THAT(row(), ElementsAre(Shows("#000"), Shows("#000"), Shows("#fff")));
    left->SetAlpha(1);
    Node("Right").Find<SpriteRenderer>()->SetColor(Color::Parse("#00f").value());
    // The view moves by 20, so pixel 40 shows what stands at 60, which is Right. Left is now
    // outside, and the alpha it was just given has to show when the view comes back.
    Node("Camera").SetPosition({70, 50, 0});
    EXPECT_THAT(row(), ElementsAre(Shows("#000"), Shows("#00f"), Shows("#000"))) << "the view moved";
    Node("Camera").SetPosition({50, 50, 0});
    EXPECT_THAT(row(), ElementsAre(Shows("#0f0"), Shows("#000"), Shows("#00f")));
}

TEST_F(DrawingTest, APictureDrawnAsNothingForWantOfTimeIsDrawnAgain) {
    // Nothing is painted ahead while the pointer is held, and a long frame has no time to paint it as it is drawn.
    Input::Instance().FeedMouseButton(true);
    Resources::Instance().Provide("Sprites/Late", R"({"LateBlue": {"size": 20, "pixelsPerUnit": 1, "pivot": 0,
        "layers": ["<rect width='20' height='20' fill='#00f'/>"]}})");
    Load(R"({"name": "Sprite", "position": [40, 40], "SpriteRenderer": {"sprite": "LateBlue"}})");
    std::this_thread::sleep_for(std::chrono::milliseconds(12));
    for (const Ref<Camera>& camera : Camera::All()) {
        // Collects without showing, so the kept list now holds an empty drawing of the sprite.
        // Taking that for its final one would leave it blank for good, as nothing about the sprite
        // changes later.
        RenderQueue::Instance().Collect(*camera);
    }
    ASSERT_FALSE(Sprite::Find("LateBlue")->IsPainted());
    ExpectPixels(Shot(), {{50, 50, "#00f"}});
}

TEST_F(DrawingTest, ASceneThatLoadedInTheBackgroundIsStartedAndDrawnBeforeTheFrameThatShowsIt) {
    Load(R"({"name": "Before", "SpriteRenderer": {"sprite": "TestWhite"}})");
    Resources::Instance().Provide("Scenes/Next", R"({"children": [
        {"name": "Camera", "position": [50, 50], "Camera": {"size": 50, "background": "#000", "layers": [0]}},
        {"name": "Square", "position": [40, 40], "StartedSquare": {}}]})");
    const Ref<SceneLoad> load = Scene::Instance().LoadInBackground("Next");
    // Ends right after the frame that brought the scene, so the count below covers that frame and
    // no later one.
    while (!load->IsDone()) {
        RunFrames();
    }
    const Ref<StartedSquare> square = Node("Square").Find<StartedSquare>();
    EXPECT_EQ(square->drawings, 1) << "drawn in the frame that brought it, once started";

    // The frame that shows it first draws it no more than any other would.
    RunFrames();
    // Red and not white: the square was started before the drawing that is shown.
    ExpectPixels(Shot(), {{50, 50, "#f00"}, {10, 10, "#000"}});
    EXPECT_EQ(square->drawings, 1);
}

TEST_F(DrawingTest, WhatChangesInEveryFrameIsDrawnAsItIsNowWhileOthersChangePlace) {
    Load(R"({"name": "Blinking", "SpriteRenderer": {"sprite": "TestWhite"}},
            {"name": "Still", "position": [40, 0, 1], "SpriteRenderer": {"sprite": "TestWhite"}},
            {"name": "Crossing", "position": [40, 0, 2], "SpriteRenderer": {"sprite": "TestWhite", "color": "#00f"}},
            {"name": "Growing", "position": [70, 0], "SpriteRenderer": {"sprite": "TestFrame"}})");
    const Ref<SpriteRenderer> blinking = Node("Blinking").Find<SpriteRenderer>();
    const Ref<SpriteRenderer> growing = Node("Growing").Find<SpriteRenderer>();
    // Long enough for what is drawn at another size to leave many vertices unused, and the list to be compacted.
    for (int frame = 0; frame < 300; ++frame) {
        const bool even = frame % 2 == 0;
        blinking->SetColor(Color::Parse(even ? "#f00" : "#0f0").value());
        // Passes Still, which is at depth 1, in every frame, forwards and back.
        Node("Crossing").SetPosition({40, 0, even ? 0.0f : 2.0f});
        growing->SetDrawMode(even ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple);
        // From 70 the larger size reaches 98 and the smaller 90, so the pixel at (95, 25) is
        // covered in even frames only. Should an old drawing be left over, it shows there in the
        // odd ones.
        growing->SetSize(even ? Vector2(28, 28) : Vector2(20, 20));
        const Bitmap picture = Shot();
        ASSERT_THAT(picture.At(10, 10), Shows(even ? "#f00" : "#0f0")) << "frame " << frame;
        ASSERT_THAT(picture.At(50, 10), Shows(even ? "#00f" : "#fff")) << "frame " << frame;
        ASSERT_THAT(picture.At(95, 25), Shows(even ? "#fff" : "#000")) << "frame " << frame;
    }
}

TEST_F(DrawingTest, PagesLooksMeshesAndGlyphsShareOneDrawCall) {
    Load(R"({"name": "Early", "SpriteRenderer": {"sprite": "TestRed"}},
            {"name": "Late", "active": false, "position": [30, 0],
             "SpriteRenderer": {"sprite": "TestWhite", "material": "Materials/Grey"}},
            {"name": "Mesh", "MeshRenderer": {}})");
    Mesh mesh;
    mesh.AddQuad({{60, 0}, {80, 20}}, {}, {0, 1, 0});
    Node("Mesh").Find<MeshRenderer>()->SetMesh(mesh);
    AddSketch([](DrawList& list) { list.AddQuad({{0, 50}, {40, 90}}, Font::Instance().GlyphOf(U'A').uv); });
    Shot();

    // Fills what is left of the first page and all of a second.
    constexpr int largest = SharedAtlas::LargestPicture;
    SharedAtlas::Instance().Add(Bitmap(largest, largest));
    const Rect blue = SharedAtlas::Instance().Add(Bitmap(largest, 100, Pixel::Of({0, 0, 1})));
    const Rect last = SharedAtlas::Instance().Add(Bitmap(8, largest, Pixel::Of({1, 1, 0})));
    // With one page a single draw call would prove little about drawing from several.
    ASSERT_GT(SharedAtlas::Instance().PageCount(), 1);
    AddSketch([&](DrawList& list) {
        list.AddQuad({{60, 50}, {70, 60}}, blue);
        list.AddQuad({{80, 50}, {90, 60}}, last);
    });
    // Comes in after the atlas has grown. Its grey look leaves white as it is, so the pixel stays
    // white while the look still has to share the batch.
    Node("Late").SetActive(true);

    ExpectPixels(Shot(), {{10, 10, "#f00"}, {40, 10, "#fff"}, {70, 10, "#0f0"}, {65, 55, "#00f"}, {85, 55, "#ff0"}});
    // Sprites with and without a look, a mesh, a glyph and pictures from several pages go out
    // together, as none of them needs a change of state between them.
    EXPECT_EQ(Graphics::Instance().DrawCallCount(), 1);
}

// The device draws a batch with a shader that reads only what the batch says, so it may say more than its triangles
// read but never less, however they came into it.
TEST(DrawListReads, ABatchSaysAllThatItsTrianglesReadWhereverTheyCameFrom) {
    // A texture coordinate carries its page: x is moved by one step for each page, and y by one
    // step for a picture that is a field.
    constexpr float step = SharedAtlas::CoordinateStep;
    const Rect area{{0, 0}, {10, 10}};
    const auto onPage = [&](int page, bool field = false) {
        return Rect::FromSize(Vector2(page, field ? 1 : 0) * step + Vector2(0.1f, 0.1f), {0.1f, 0.1f});
    };
    const auto quadOn = [&](const Rect& uv) {
        DrawList list;
        list.Begin(area);
        list.AddQuad(area, uv);
        return list;
    };
    const DrawList thirdPage = quadOn(onPage(2));
    const DrawList glyph = quadOn(onPage(0, true));
    const auto readsOf = [](const DrawList& list) { return list.Batches().empty() ? 0 : list.Batches()[0].reads; };
    // One bit for each page: page 2 is 1 << 2 = 4, page 0 is 1, and a field adds a flag of its
    // own.
    EXPECT_EQ(readsOf(thirdPage), 4u);
    EXPECT_EQ(readsOf(glyph), 1u | SharedAtlas::FieldRead);

    DrawList list = quadOn(onPage(0));
    const DrawList::Range quad = list.Since({});
    // The quad on page 0 is gone, yet its bit stays, so 1 and 4 make 5. Bits are only added, as
    // telling whether another triangle still needs one would take a look at them all.
    ASSERT_TRUE(list.Overwrite(quad, thirdPage));
    EXPECT_EQ(readsOf(list), 5u);

    list.Blank(quad);
    // Fill puts a drawing into a stretch that Blank has emptied. This way in has to add the bits
    // just as Overwrite does.
    ASSERT_TRUE(list.Fill(quad, glyph));
    EXPECT_EQ(readsOf(list), 5u | SharedAtlas::FieldRead);

    DrawList kept;
    kept.BeginOver(list);
    // Triangles copied from the list of an earlier frame bring along what their batch read there.
    kept.AppendKept(list, quad);
    EXPECT_EQ(readsOf(kept), 5u | SharedAtlas::FieldRead);

    Mesh mesh;
    mesh.AddQuad(area, onPage(1), {1, 1, 1});
    kept.Add(mesh);
    // The mesh lies on page 1, whose bit is 2, so 5 becomes 7.
    EXPECT_EQ(readsOf(kept), 7u | SharedAtlas::FieldRead);

    // Only a batch that says so is drawn with the looks' maths.
    kept.SetLook({.grey = 1});
    kept.AddQuad(area, onPage(0));
    EXPECT_EQ(readsOf(kept), 7u | SharedAtlas::FieldRead | SharedAtlas::LookRead);
}

TEST_F(DrawingTest, ClipsNest) {
    Load("");
    AddSketch([](DrawList& list) {
        list.PushClip({{10, 10}, {50, 50}});
        list.AddRect({{0, 0}, {100, 30}}, Color::White());
        // Only what both clips share lets anything through, which is 40 to 50 across and 10 to 50
        // up. Pixel (55, 45) is inside the inner clip but outside the outer one and stays black.
        list.PushClip({{40, 0}, {90, 90}});
        list.AddRect({{0, 0}, {100, 100}}, {1, 0, 0});
        list.PopClip();
        list.PopClip();
        // After both are popped the clip is gone, and this lies outside either of them.
        list.AddRect({{80, 80}, {100, 100}}, {0, 1, 0});
    });
    ExpectPixels(Shot(), {{9, 20, "#000"}, {10, 20, "#fff"}, {45, 45, "#f00"}, {55, 45, "#000"}, {90, 90, "#0f0"}});
}

// A typeface keeps the measures of the letters that it has kerned, so a pair that comes later must kern as it would
// alone, whatever its letters met before.
TEST_F(DrawingTest, APairKernsAsItWouldAloneWhateverWasKernedBefore) {
    constexpr int em = 1000;
    const std::u32string line = U"AVAWAYTo Ty.VA LT";
    Typeface measured(FontFaces::MainFontPath(), em);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const int kerned = measured.Kerning(line[i], line[i + 1]);
        // A new typeface for every pair has met no letters before, so it gives the value to
        // compare with.
        const Typeface alone(FontFaces::MainFontPath(), em);
        EXPECT_EQ(kerned, alone.Kerning(line[i], line[i + 1])) << i;
    }
    // Makes sure that the line holds real kerning; if every pair gave 0, the comparison above
    // would pass with nothing tested.
    EXPECT_LT(measured.Kerning(U'A', U'V'), -10);
}

TEST_F(DrawingTest, GlyphsStandOnTheBaselineAndTakeAnOutline) {
    // A letter that a slow frame leaves unpainted has no shape yet.
    const PaintAhead::Unlimited paintAtOnce;
    Font& font = Font::Instance();
    EXPECT_LT(font.Kerning(U'A', U'V'), -0.01f);
    EXPECT_NEAR(font.Kerning(U'H', U'H'), 0, 0.005f);
    // Measures are in parts of the font's size, and a Chinese character is one whole size wide.
    EXPECT_NEAR(font.Advance(U'好'), 1, 0.01f);
    EXPECT_TRUE(font.GlyphOf(U'🦁').colored);
    // A space moves the pen on but has nothing to draw.
    EXPECT_EQ(font.GlyphOf(U' ').quad.Width(), 0);

    Load("");
    AddSketch([&](DrawList& list) {
        const Glyph& glyph = font.GlyphOf(U'I');
        // Puts the baseline at y = 20, centres the letter on x = 50 and makes it 100 pixels to the
        // size.
        list.SetTransform(Affine::Of({50 - 50 * font.Advance(U'I'), 20, 0}, 0, {100, 100}));
        // A tenth of the size is 10 pixels. Below the baseline the outline reaches from 20 down to
        // 10, so 17 is red and 8 is black. It is drawn first, so that the letter itself lies on
        // top.
        list.SetGlyphOutline(0.1f);
        list.AddQuad(glyph.quad, glyph.uv, {1, 0, 0});
        list.SetGlyphOutline(0);
        list.AddQuad(glyph.quad, glyph.uv);
    });
    ExpectPixels(Shot(), {{50, 22, "#fff"}, {50, 17, "#f00"}, {50, 8, "#000"}, {61, 50, "#f00"}, {69, 50, "#000"}});
}

TEST_F(DrawingTest, ShadersTakeMaterialValuesBeforeGlobalOnes) {
    Resources::Instance().Provide(
        "Shaders/Paint",
        "uniform vec4 paint; uniform float green; void main() { result = paint + vec4(0, green, 0, 0); }", ".frag");
    Resources::Instance().Provide("Shaders/Broken", "void main() { nonsense }", ".frag");
    // The material has a paint of its own, which must win over this white one. Green is set here
    // alone, so the result is blue plus 0.5 green, or 0080ff.
    Graphics::Instance().Globals().Set("paint", Color::White());
    Graphics::Instance().Globals().Set("green", 0.5f);
    Load(
        R"({"name": "A", "SpriteRenderer": {"sprite": "TestRed", "material": {"shader": "Paint", "values": {"paint": "#00f"}}}},
            {"name": "B", "position": [30, 0], "SpriteRenderer": {"sprite": "TestRed", "material": {"shader": "Broken"}}})");
    // Drawn twice, while one error is expected below: a broken shader is reported once and not in
    // each frame, and its sprite is shown without it.
    Shot();
    ExpectPixels(Shot(), {{10, 10, "#0080ff"}, {40, 10, "#f00"}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shaders/Broken")));
}

TEST_F(DrawingTest, AnEffectReworksItsCameraAndNotALaterOne) {
    struct Greying final : CameraEffect {
        void Apply(RenderTarget& picture, RenderTarget& result) override {
            Graphics::Instance().Pass(picture, result, Resources::Instance().Load<Material>("Materials/Grey").Get());
        }
    };
    Load(R"({"name": "Map", "SpriteRenderer": {"sprite": "TestRed"}},
            {"name": "Front", "position": [50, 50], "Camera": {"size": 50, "order": 1, "exceptLayers": [0]}},
            {"name": "Button", "layer": 5, "position": [10, 10], "SpriteRenderer": {"sprite": "TestRed"}})");
    // Sits on the first camera only. Front draws later with order 1, so the button on layer 5
    // keeps its red over the greyed map.
    Node("Camera").Add<Greying>();
    ExpectPixels(Shot(), {{5, 5, "#4c4c4c"}, {15, 15, "#f00"}, {5, 95, "#000"}});
}

TEST_F(DrawingTest, AShadeOverTheWholeScreenDimsWhatLiesUnderItWithoutBeingPainted) {
    Load(R"({"name": "Map", "SpriteRenderer": {"sprite": "TestRed"}},
            {"name": "Front", "position": [50, 50], "Camera": {"size": 50, "order": 1, "exceptLayers": [0]}},
            {"name": "Panel", "layer": 5})");
    Node("Panel").Add<Sketch>([](DrawList& list) {
        // White at half, then a square over it.
        list.AddRect({{0, 0}, {100, 100}}, Color(1, 1, 1, 0.5f));
        list.AddRect({{60, 60}, {80, 80}}, Color::Parse("#00f").value());
    });
    // White at half over red gives ff8080 and over black 808080, so the shade looks as if it had
    // been painted.
    ExpectPixels(Shot(), {{5, 5, "#ff8080"}, {5, 95, "#808080"}, {70, 70, "#00f"}});
    // The map and the blue square cover 400 pixels each, 0.08 of the screen together. Painting the
    // shade would add a whole 1.
    EXPECT_LT(Graphics::Instance().PaintedPerPixel(), 0.5);
}

TEST_F(DrawingTest, ATargetCanBeShownAsASpriteAndSurvivesPng) {
    Load(R"({"name": "Red", "layer": 1, "SpriteRenderer": {"sprite": "TestRed", "color": "#ffffff80"}},
            {"name": "Spy", "Camera": {"size": 20, "order": -1, "layers": [1], "target": {"width": 40, "height": 40}}},
            {"name": "Monitor", "SpriteRenderer": {}})");
    // Spy has order -1, so its target is filled before the main camera shows it on Monitor in the
    // same frame.
    const Ref<RenderTarget> target = Node("Spy").Find<Camera>()->Target();
    Node("Monitor").Find<SpriteRenderer>()->SetSprite(New<Sprite>(target, std::nullopt, Vector2(), 1));
    // Spy sees -20 to 20, so the sprite at the origin fills the upper right quarter of the target.
    // Half see-through red over the black background gives 80 in hex.
    ExpectPixels(Shot(), {{30, 30, "#800000"}, {30, 10, "#000"}});

    const Bitmap decoded = Bitmap::Decode(Graphics::Instance().ReadPixels(*target).EncodePng());
    // In the file the red stays at full strength beside its alpha. The colour must not come out
    // already multiplied by it, and an empty pixel stays fully clear.
    ExpectPixels(decoded, {{30, 30, "#ff000080"}, {30, 10, "#0000"}});
    EXPECT_THROW(Bitmap::Decode(AsBytes("no picture")), DataError);
}

TEST_F(DrawingTest, CamerasConvertBothWaysAtAnyScreenSize) {
    Load("");
    // The height still shows 100 units, so a unit is now 2 pixels, and the width shows 200 units
    // from -50 to 150. World x = 60 gives (60 + 50) * 2 = 220, and the depth of 7 plays no part.
    Screen::Instance().SetSize({400, 200});
    const Ref<Camera> camera = Camera::Main();
    EXPECT_EQ(camera->WorldToScreen({60, 0, 7}), Vector2(220, 0));
    EXPECT_EQ(camera->ScreenToWorld({0, 200}), Vector3(-50, 100, 0));
}

TEST_F(DrawingTest, TileMapsFloorToCellsAndDrawFromTheBack) {
    Load(R"({"name": "Ground", "position": [50, 40], "Grid": {"cellSize": [20, 10]},
             "TileMap": {"layout": {"legend": {"r": {"sprite": "TestRed"}, "w": {"sprite": "TestWhite"}},
                                    "rows": ["r.", ".w"], "x": -1, "y": -1}}})");
    const Ref<TileMap> map = Node("Ground").Find<TileMap>();
    // The cells are diamonds: x is 50 + (2 + 1) * 10 = 80 and y is 40 + (2 - 1) * 5 = 45.
    EXPECT_EQ(map->CellToWorld({2, -1}), Vector3(80, 45, 0));
    EXPECT_EQ(map->WorldToCell({80, 45, 0}), (GridCell{2, -1}));
    // One unit below the origin both cell coordinates are -0.1. Rounding down gives -1, while
    // cutting off the fraction would give 0 and the wrong cell.
    EXPECT_EQ(map->WorldToCell({50, 39, 0}), (GridCell{-1, -1}));

    // The two lie in different chunks, and overlap.
    ExpectPixels(Shot(), {{60, 50, "#f00"}, {60, 60, "#fff"}});
    // A null tile empties the cell. The white tile behind has to appear where the red one covered
    // it, and the cell must vanish from the list too.
    map->SetTile({-1, -1}, nullptr);
    ExpectPixels(Shot(), {{60, 50, "#fff"}, {60, 40, "#000"}});
    EXPECT_THAT(map->Cells(), ElementsAre(GridCell{0, 0}));
}

TEST_F(DrawingTest, ATileMapAsOneLayerIsSeeThroughEvenlyWhereItsTilesOverlap) {
    Load(R"({"name": "Ground", "position": [50, 40], "Grid": {"cellSize": [20, 10]},
             "TileMap": {"color": "#ffffff80", "asOneLayer": true,
                         "layout": {"legend": {"r": {"sprite": "TestRed"}, "w": {"sprite": "TestWhite"}},
                                    "rows": ["r.", ".w"], "x": -1, "y": -1}}})");
    // Where the red lies over the white, only the red shows through, as strong as the white does alone.
    ExpectPixels(Shot(), {{60, 50, "#800000"}, {60, 40, "#800000"}, {60, 60, "#808080"}});
    const Ref<TileMap> map = Node("Ground").Find<TileMap>();
    map->SetTile({-1, -1}, nullptr);
    ExpectPixels(Shot(), {{60, 50, "#808080"}, {60, 40, "#000"}});
    // Opaque again, so the result must no longer pass through the half see-through layer.
    map->SetColor(Color::White());
    ExpectPixels(Shot(), {{60, 50, "#fff"}});
}

TEST_F(DrawingTest, APictureWithClearMarginsPaintsOnlyItsShapeAndLooksTheSame) {
    Resources::Instance().Provide("Sprites/Diamond", R"({"TestDiamond": {"size": 80, "pixelsPerUnit": 1, "pivot": 0,
        "svg": "<path d='M40 0 80 40 40 80 0 40Z' fill='#f00'/>"}})");
    Load(R"({"name": "Diamond", "position": [10, 10], "SpriteRenderer": {"sprite": "TestDiamond"}})");
    // The shape is cut to an outline, and one drawn too tight would clip the tips; the points a
    // pixel or so inside them would then turn black.
    const Bitmap shot = Shot();
    // Its tips and edges show as they are, and what lies outside stays black.
    for (const auto& [x, y, color] : std::initializer_list<std::tuple<int, int, const char*>>{{50, 50, "#f00"},
                                                                                              {11, 50, "#f00"},
                                                                                              {88, 50, "#f00"},
                                                                                              {50, 11, "#f00"},
                                                                                              {50, 88, "#f00"},
                                                                                              {35, 35, "#f00"},
                                                                                              {65, 65, "#f00"},
                                                                                              {15, 15, "#000"},
                                                                                              {85, 85, "#000"}}) {
        EXPECT_THAT(shot.At(x, y), Shows(color)) << x << ", " << y;
    }
    EXPECT_FALSE(Sprite::Find("TestDiamond")->Outline().IsEmpty());
    // The full square would paint 80 * 80 of 10000 pixels, or 0.64. The diamond itself is half of
    // that, which leaves the outline some room before it reaches the limit of 0.512.
    EXPECT_LT(Graphics::Instance().PaintedPerPixel(), 0.8 * 0.64);
}

TEST_F(DrawingTest, WhatIsPaintedIsCountedAsOftenAsItIsPaintedAndOnlyInView) {
    Load(R"({"name": "Nothing"})");
    AddSketch([](DrawList& list) {
        list.AddRect({{0, 0}, {20, 20}}, Color::White());
        // Over the first, and half out of the view.
        list.AddRect({{10, 10}, {30, 30}}, Color::White());
        list.AddRect({{90, 0}, {110, 10}}, Color::White());
        // A clip lets through a quarter.
        list.PushClip({{50, 50}, {60, 60}});
        list.AddRect({{50, 50}, {70, 70}}, Color::White());
        list.PopClip();
    });
    Shot();
    // The overlap of the first two counts twice, the third is half outside, and the clip leaves 10
    // by 10 of the last: 1000 painted pixels out of 10000 make 0.1.
    EXPECT_NEAR(Graphics::Instance().PaintedPerPixel(), (400 + 400 + 100 + 100) / 10000.0, 1e-4);
}

} // namespace
} // namespace ostrel
