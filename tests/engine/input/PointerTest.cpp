/*
 * Drives the pointer from fed input to the handlers on scene objects and checks who is hit and who
 * hears what. The fixture spawns a map whose camera and shapes are fixed, so that screen points
 * can be worked out by hand. Probes write each call into one list held by the application, and
 * TakeNotes joins and empties it, so every expected string gives the calls since the last look in
 * their order.
 */
#include "engine/core/Reflect.h"
#include "engine/core/Strings.h"
#include "engine/input/Collider.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/CanvasHitTester.h"
#include "support/InterfaceTest.h"

namespace ostrel {
namespace {

struct Heard {
    List<std::string> notes;
};

// Notes the calls of a press. Since the list is shared by all probes, the order of the notes holds
// across objects as well as within one.
class ClickProbe : public Component, public IPressHandler, public IClickHandler {
    OSTREL_OBJECT(ClickProbe, Component)
public:
    void OnPointerDown(PointerEvent& event) override { Note("down:" + event.pressedObject->Name()); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent& event) override { Note(Format("click{0}", event.clickCount)); }

protected:
    static void Note(std::string note) { App().Get<Heard>().notes.Add(std::move(note)); }
};

// Sits on the map itself. Cell has no handler of its own, so a press on it reaches this probe on
// the parent, and the note still names Cell as the pressed object.
class DragProbe : public ClickProbe, public IDragHandler {
    OSTREL_OBJECT(DragProbe, ClickProbe)
public:
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
};

OSTREL_REFLECT(ClickProbe) {}
OSTREL_REFLECT(DragProbe) {}

/// The map's camera shows 100 pixels to a unit, with the origin in the middle of the screen.
class PointerTest : public InterfaceTest {
protected:
    static constexpr Vector2 onCell{640, 360};
    // Sign stands at x = 3, so its middle is at 640 + 3 * 100 = 940.
    static constexpr Vector2 onSign{940, 360};

    std::string TakeNotes() { return Join(std::exchange(App().Get<Heard>().notes, {}), " "); }
    static std::string NameAt(Vector2 point) {
        const Ref<SceneObject> hit = PointerDispatcher::Instance().ObjectAt(point);
        return hit ? hit->Name() : "";
    }

    const Weak<SceneObject> map = Spawn(R"({
        "Camera": {"exceptLayers": [5]}, "ColliderHitTester": {}, "DragProbe": {},
        "children": [
            {"name": "Ground", "position": [0, 0, 9], "BoxCollider": {"size": [10, 6]}},
            {"name": "Cell", "position": [0, 0, 1], "DiamondCollider": {"size": [2, 1]}},
            {"name": "Hidden", "scale": 0, "BoxCollider": {}},
            {"name": "Roof", "position": [-3, 0], "PolygonCollider": {"points": [[-1, 0], [0, 1], [1, 0], [0, 0.5]]}},
            {"name": "Sign", "position": [3, 0], "BoxCollider": {}, "ClickProbe": {}}]})");
};

TEST_F(PointerTest, HitsTheNearestShapeAndTheInterfaceBeforeIt) {
    // Taken from the shapes: (730, 400) is 0.9 and 0.4 units off the middle of a diamond with half
    // sides 1 and 0.5, and 0.9 + 0.8 is more than 1, so it misses Cell. (340, 380) falls into the
    // notch of Roof, 0.2 above its base line where the shape begins at 0.5.
    const std::pair<Vector2, std::string> cases[] = {{onCell, "Cell"},       {{730, 360}, "Cell"},
                                                     {{730, 400}, "Ground"}, {{340, 440}, "Roof"},
                                                     {{340, 380}, "Ground"}, {{10, 10}, ""}};
    for (const auto& [point, name] : cases) {
        EXPECT_EQ(NameAt(point), name) << point.x << ' ' << point.y;
    }

    Show(R"({"children": [{"name": "Cover", "Graphic": {}}]})");
    EXPECT_EQ(NameAt(onCell), "Cover");
    // With the canvas out of the search the shapes of the map can be hit again, nearest first.
    screen->Find<CanvasHitTester>()->SetEnabled(false);
    EXPECT_EQ(NameAt(onCell), "Cell");
    map->FindChild("Cell")->Find<Collider>()->SetEnabled(false);
    EXPECT_EQ(NameAt(onCell), "Ground");
}

TEST_F(PointerTest, AShapeIsHitWhereItIsNowAfterItOrItsParentMovedOrItChangedShape) {
    const Ref<SceneObject> pen =
        Spawn(R"({"position": [3, 0, -1], "children": [{"name": "Gate", "BoxCollider": {}}]})", map.Get());
    const Ref<BoxCollider> gate = pen->FindChild("Gate")->Find<BoxCollider>();
    EXPECT_EQ(NameAt(onSign), "Gate");

    pen->FindChild("Gate")->SetLocalPosition({0, 2, 0});
    EXPECT_EQ(NameAt(onSign), "Sign");
    EXPECT_EQ(NameAt({940, 560}), "Gate");
    // Twice without a search between: the second move must not be lost to the first.
    pen->SetLocalPosition({-3, 0, -1});
    pen->SetLocalPosition({-6, 0, -1});
    EXPECT_EQ(NameAt({940, 560}), "Ground");
    EXPECT_EQ(NameAt({40, 560}), "Gate");

    gate->SetSize({4, 1});
    // Gate now stands at x = -6 and reaches from -8 to -4. The point is at (210 - 640) / 100 =
    // -4.3, which the old width of 1 would miss.
    EXPECT_EQ(NameAt({210, 560}), "Gate");
    gate->SetEnabled(false);
    // Moved while the collider is off, so enabling it must take up the new place. Gate then spans
    // -2 to 2, which holds 1.7, and nothing is left at -6, where even Ground does not reach.
    pen->SetLocalPosition({0, 0, -1});
    gate->SetEnabled(true);
    EXPECT_EQ(NameAt({810, 560}), "Gate");
    EXPECT_EQ(NameAt({40, 560}), "");
}

TEST_F(PointerTest, AClickComesBeforeEndDragUnlessAnotherObjectTookTheDrag) {
    // The map's probe takes both the press and the drag, so the release still counts as a click,
    // and it is heard before the drag ends.
    Drag(onCell, onCell + Vector2(12, 0), 2);
    EXPECT_EQ(TakeNotes(), "down:Cell begin drag up click1 end");
    // Sign takes the press but the map takes the drag. Sign hears its up as soon as the drag
    // begins and gets no click.
    Drag(onSign, onSign + Vector2(24, 0), 2);
    EXPECT_EQ(TakeNotes(), "down:Sign begin up drag drag end");
}

TEST_F(PointerTest, ClicksWithinOneFrameAreSeenWholeAndCounted) {
    Input::Instance().FeedMouseMove(onSign);
    // Four changes of the button with no frame between them. Keeping only the last state would
    // lose both clicks.
    for (const bool down : {true, false, true, false}) {
        Input::Instance().FeedMouseButton(down);
    }
    // After a second's pause the next tap starts counting at 1 again.
    RunFor(1);
    Tap(onSign);
    EXPECT_EQ(TakeNotes(), "down:Sign up click1 down:Sign up click2 down:Sign up click1");
}

TEST_F(PointerTest, AnInterruptedPressEndsWithoutAClick) {
    Press(onSign);
    // Losing the focus ends the press with an up. The Release that follows has nothing left to end
    // and adds no note.
    Input::Instance().FeedFocusLoss();
    Release();
    EXPECT_EQ(TakeNotes(), "down:Sign up");

    Press(onCell);
    MoveTo(onCell + Vector2(20, 0));
    // Disabling in the middle of a drag closes it with up and end, and what comes while it is off
    // leaves no note.
    PointerDispatcher::Instance().SetEnabled(false);
    MoveTo(onCell);
    Release();
    Tap(onCell);
    EXPECT_EQ(TakeNotes(), "down:Cell begin drag up end");

    PointerDispatcher::Instance().SetEnabled(true);
    Press(onSign);
    // The pressed object is gone, so nobody hears the release; it is not passed on to the map
    // either.
    map->FindChild("Sign")->DestroyNow();
    Release();
    EXPECT_EQ(TakeNotes(), "down:Sign");
}

TEST_F(PointerTest, TheWheelPinchesForAFewFramesUnlessTheButtonIsDown) {
    Input& input = Input::Instance();
    input.FeedWheel(2);
    float spread = 0;
    for (int frame = 0; frame < 15; ++frame) {
        RunFrames();
        // Adds up how far the two simulated fingers move apart in each frame. The whole must match
        // two wheel steps however it is spread over the frames.
        spread += input.IsPinching() ? input.Touches()[1].delta.x - input.Touches()[0].delta.x : 0;
    }
    EXPECT_FLOAT_EQ(spread, 2 * Input::PinchPerWheelStep);
    EXPECT_EQ(input.TouchCount(), 0);

    input.FeedWheel(1);
    RunFrames();
    // The button takes over from a pinch that is still running, and the wheel is ignored while it
    // is down. One touch is left, and its delta is the mouse's movement alone.
    Press(onCell);
    input.FeedWheel(1);
    MoveTo(onCell + Vector2(3, 0));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].delta, Vector2(3, 0));
}

TEST_F(PointerTest, TheBackKeyIsEscapeOnRelease) {
    List<bool> seen;
    for (const bool down : {true, false, true}) {
        Input::Instance().FeedKey(Key::Escape, down);
        RunFrames();
        // True only in the frame where Escape goes up; pressing it again gives false.
        seen.Add(Input::Instance().BackReleased());
    }
    EXPECT_EQ(seen, (List<bool>{false, true, false}));
}

} // namespace
} // namespace ostrel
