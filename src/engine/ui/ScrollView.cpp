/*
 * Keeps a content rectangle's anchored position within a range worked out from its size, scale and
 * pivot and from the viewport. Drags set the position directly, the wheel stores a distance to
 * glide, and each update either measures the drag's speed or coasts, glides and springs back.
 * Position changes go through MoveTo, and Announce compares the geometry with what was last
 * reported before it updates the bars and raises Changed. The bars report back through OnBarMoved,
 * with a flag to tell the user's moves from the view's own.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

// Rates of exponential decay, per second.
constexpr float coastDecay = 2.5f;
constexpr float overshootDecay = 30;
constexpr float springRate = 14;
constexpr float glideRate = 18;
constexpr float velocitySmoothing = 20;

constexpr float restSpeed = 5;
constexpr float restDistance = 0.1f;
/// The share of a drag that the content follows beyond its ends.
constexpr float overdrag = 0.35f;
constexpr float shortestHandle = 0.12f;

/// The share of something that decays at this rate which is gone after this time.
float Decayed(float rate, float seconds) {
    // Makes motion independent of the frame rate, as two half steps leave what one whole step
    // leaves. At rate 14, a sixtieth of a second covers about 21% of the way.
    return 1 - std::exp(-rate * seconds);
}

/// A step of an approach, which is all that is left once that is too little to see.
Vector2 StepOf(Vector2 left, float rate, float seconds) {
    // Decay alone would leave a remainder at each step, so the last 0.1 units are covered at once.
    return Length(left) < restDistance ? left : left * Decayed(rate, seconds);
}

} // namespace

OSTREL_REFLECT(ScrollView) {
    OSTREL_FIELDS(content, horizontal, vertical, inertia, elastic, wheelStep, horizontalBar, verticalBar);
    OSTREL_READ_WRITE(NormalizedPosition, Horizontal, Vertical);
}

void ScrollView::OnCreate() {
    Widget::OnCreate();
    if (horizontalBar) {
        horizontalBar->Changed.Add(this, [this](float value) { OnBarMoved(Axis::Horizontal, value); });
    }
    if (verticalBar) {
        verticalBar->Changed.Add(this, [this](float value) { OnBarMoved(Axis::Vertical, value); });
    }
}

void ScrollView::OnDisable() {
    // Clearing the flag makes OnDrag ignore whatever is left of a drag that was under way.
    Widget::OnDisable();
    dragging = false;
    StopMovement();
}

void ScrollView::StopMovement() {
    velocity = glide = {};
}

// Along an axis where the content is larger, travel is the excess: 300 units in a view of 100 can
// move 200. Where it fits, travel is zero and both ends coincide, with the spare room divided by
// the pivot, so that a pivot of 1 puts it at the top or right.
Rect ScrollView::Range() const {
    const Rect view = Viewport().LocalRect();
    const Vector2 size = content->Size() * content->Node().LocalScale();
    const Vector2 spare = view.Size() - size;
    const Vector2 travel(std::max(-spare.x, 0.0f), std::max(-spare.y, 0.0f));

    const Vector2 highestCorner = view.min + (spare + travel) * content->Pivot();
    // Goes from the content's lower left corner to its pivot, then makes that relative to the
    // anchor point, to be comparable with AnchoredPosition.
    const Vector2 highest = highestCorner + size * content->Pivot() - content->AnchorPoint();
    return {highest - travel, highest};
}

Vector2 ScrollView::Confined(Vector2 position) const {
    const Rect range = Range();
    // A locked axis is passed through unchanged, so Coast sees no way back along it.
    return {horizontal ? Clamp(position.x, range.min.x, range.max.x) : position.x,
            vertical ? Clamp(position.y, range.min.y, range.max.y) : position.y};
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vector2 position = content->AnchoredPosition();
    // Content that cannot move reads as being at its left and its top.
    return {InverseLerp(range.max.x, range.min.x, position.x), 1 - InverseLerp(range.min.y, range.max.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
    if (value != NormalizedPosition()) {
        const Rect range = Range();
        StopMovement();
        // The content's highest position brings its lower left corner into view, hence 0 maps to
        // the range's maximum and 1 to its minimum.
        MoveTo(range.max - range.Size() * value);
    }
}

void ScrollView::SetNormalizedPositionAlong(Axis axis, float value) {
    const Rect range = Range();
    Vector2 position = content->AnchoredPosition();
    Along(position, axis) = Lerp(Along(range.max, axis), Along(range.min, axis), value);
    StopMovement();
    MoveTo(position);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    dragging = true;
    dragStartPoint = Viewport().ScreenToLocal(event.position);
    // Starting the last frame's position here keeps movement from before the drag out of the first
    // speed sample.
    dragStartPosition = lastFramePosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (dragging) {
        const Vector2 wanted =
            dragStartPosition + (Viewport().ScreenToLocal(event.position) - dragStartPoint) * FreeAxes();
        // Within the range both ends of the Lerp are equal and the content follows fully. With
        // elastic on, a pointer 100 units past the end moves it 35 beyond. Working from the start
        // of the drag, not from the last event, keeps the pull from compounding.
        MoveTo(Lerp(Confined(wanted), wanted, elastic ? overdrag : 0));
    }
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    dragging = false;
    DragEnded(event);
}

void ScrollView::OnWheel(PointerEvent& event) {
    const Vector2 position = content->AnchoredPosition();
    // The wheel scrolls sideways only when vertical movement is off.
    const Vector2 direction = vertical ? Vector2(0, -1) : Vector2(horizontal, 0);
    // Steps add to a glide still in progress, and the sum is confined before it is stored: with 50
    // units left, one more step of 80 asks for 130, or less if the end is nearer.
    glide = Confined(position + glide + direction * (event.wheelSteps * wheelStep)) - position;
    velocity = {};
}

void ScrollView::OnUpdate() {
    const float seconds = App().Time().UnscaledDelta();
    if (seconds > 0 && dragging) {
        const Vector2 position = content->AnchoredPosition();
        const Vector2 moved = position - std::exchange(lastFramePosition, position);
        // Blends in the newest speed, about 28% of it at 60 frames a second, so one uneven frame
        // hardly alters the throw. The result remains after the drag for Coast to use.
        velocity = inertia ? Lerp(velocity, moved / seconds, Decayed(velocitySmoothing, seconds)) : Vector2();
    } else if (seconds > 0) {
        Coast(std::min(seconds, FrameTime::LongestFrame));
    }
    // Runs even when nothing moved, as this is what notices a changed size of content or viewport.
    Announce();
}

void ScrollView::Coast(float seconds) {
    const Vector2 glided = StepOf(glide, glideRate, seconds);
    glide -= glided;
    Vector2 position = content->AnchoredPosition() + glided + velocity * FreeAxes() * seconds;

    const Vector2 wayBack = Confined(position) - position;
    // Without elastic the whole way back is taken at once, so the content stops dead at the end.
    position += elastic ? StepOf(wayBack, springRate, seconds) : wayBack;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // Clamping leaves a position within the range untouched, so the exact comparison with zero
        // holds there. Beyond an end speed dies much faster: after 0.1 seconds about 5% is left,
        // against 78% within the range.
        Along(velocity, axis) *= 1 - Decayed(Along(wayBack, axis) == 0 ? coastDecay : overshootDecay, seconds);
    }
    if (Length(velocity) < restSpeed) {
        velocity = {};
    }
    MoveTo(position);
}

void ScrollView::MoveTo(Vector2 position) {
    if (position != content->AnchoredPosition()) {
        content->SetAnchoredPosition(position);
        Announce();
    }
}

void ScrollView::Announce() {
    const Geometry now{content->AnchoredPosition(), content->Size(), Viewport().Size()};
    // The new geometry is stored before anyone is told, so a handler that leads back here with
    // nothing changed ends the recursion. The first call finds no stored geometry and therefore
    // reports.
    if (std::exchange(announced, now) != now) {
        ShowOn(horizontalBar, Axis::Horizontal);
        ShowOn(verticalBar, Axis::Vertical);
        Changed(NormalizedPosition());
    }
}

void ScrollView::ShowOn(const Weak<Scrollbar>& bar, Axis axis) {
    if (!bar) {
        return;
    }
    const float view = Along(Viewport().Size(), axis);
    const float travel = Along(Range().Size(), axis);
    bar->Node().SetActive(travel > restDistance);
    // The share in view: a view of 100 with 300 of travel gives 0.25. With 900 of travel it would
    // be 0.1, which is raised to 0.12 to leave something to grab.
    bar->SetSize(std::max(InverseLerp(0, view + travel, view), shortestHandle));
    // SetValue raises the bar's Changed, which calls OnBarMoved. Without the flag that would
    // reposition the content and stop its coasting.
    showingOnBar = true;
    bar->SetValue(Along(NormalizedPosition(), axis));
    showingOnBar = false;
}

void ScrollView::OnBarMoved(Axis axis, float value) {
    if (!showingOnBar) {
        SetNormalizedPositionAlong(axis, value);
    }
}

} // namespace ostrel
