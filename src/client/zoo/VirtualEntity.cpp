/*
 * Passes drags on to the map grid and turns a tap into OnPointerClickEvent; beDrag, set while a
 * drag lasts, keeps a click within it from counting as a tap. A pinch blocks all of this except
 * the end of a drag, which still clears beDrag.
 */
#include "client/zoo/VirtualEntity.h"

#include "client/tilemap/TileMapGridRoot.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

namespace ostrel {

OSTREL_REFLECT(VirtualEntity) {}

OSTREL_REFLECT(DisplayZoneGround) {
    OSTREL_FIELDS(indicator);
}

void VirtualEntity::OnBeginDrag(PointerEvent& event) {
    if (!Input::Instance().IsPinching()) {
        beDrag = true;
        TileMapGridRoot::Instance()->OnBeginDrag(event);
    }
}

void VirtualEntity::OnDrag(PointerEvent& event) {
    if (!Input::Instance().IsPinching()) {
        TileMapGridRoot::Instance()->OnDrag(event);
    }
}

void VirtualEntity::OnEndDrag(PointerEvent& event) {
    beDrag = false;
    TileMapGridRoot::Instance()->OnEndDrag(event);
}

void VirtualEntity::OnPointerClick(PointerEvent&) {
    if (!beDrag && !lockInput && !Input::Instance().IsPinching()) {
        OnPointerClickEvent();
    }
}

} // namespace ostrel
