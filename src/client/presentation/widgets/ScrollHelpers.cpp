/*
 * Sends each drag either to the view itself or to one above it, and resets scroll positions on
 * enabling. OnBeginDrag decides once and keeps the answer in `isSelf`, so the later events of a
 * drag follow its beginning.
 */
#include "client/presentation/widgets/ScrollHelpers.h"

#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(VHScrollRect) {
    OSTREL_FIELDS(throwParentScroll, parentScroll);
}

bool VHScrollRect::GoesOwnWay(Vector2 movement) const {
    const float across = std::abs(movement.x);
    const float along = std::abs(movement.y);
    // A view that scrolls both ways takes any drag. A horizontal one takes (5, 3) but not (3, 5),
    // and a tie such as (4, 4) suits neither kind of one-way view.
    return (Horizontal() && (Vertical() || across > along)) || (Vertical() && across < along);
}

void VHScrollRect::OnBeginDrag(PointerEvent& event) {
    if (throwParentScroll && !parentScroll && Node().Parent()) {
        // The search starts at the parent so that the view cannot find itself.
        parentScroll = Node().Parent()->FindInParents<ScrollView>();
    }
    const bool isReady = !throwParentScroll || parentScroll;
    isSelf = isReady && GoesOwnWay(event.delta);
    if (isSelf) {
        ScrollView::OnBeginDrag(event);
    } else if (throwParentScroll && parentScroll) {
        parentScroll->OnBeginDrag(event);
    }
}

void VHScrollRect::OnDrag(PointerEvent& event) {
    if (isSelf) {
        ScrollView::OnDrag(event);
    } else if (throwParentScroll && parentScroll) {
        parentScroll->OnDrag(event);
    }
}

void VHScrollRect::OnEndDrag(PointerEvent& event) {
    if (isSelf) {
        ScrollView::OnEndDrag(event);
    } else if (throwParentScroll && parentScroll) {
        parentScroll->OnEndDrag(event);
    }
}

OSTREL_REFLECT(ScrollRectAutoReset) {
    OSTREL_FIELDS(resetValue, scrollRects);
}

void ScrollRectAutoReset::OnEnable() {
    for (const Weak<ScrollView>& view : scrollRects) {
        if (view->Vertical()) {
            view->SetNormalizedPositionAlong(Axis::Vertical, resetValue);
        }
        if (view->Horizontal()) {
            view->SetNormalizedPositionAlong(Axis::Horizontal, resetValue);
        }
    }
}

} // namespace ostrel
