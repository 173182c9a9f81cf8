#pragma once

#include "client/tilemap/TileMapItemReceiver.h"
#include "engine/core/Event.h"

namespace ostrel {

/// Something in an enclosure that can be tapped, and that passes a drag on to the map.
class VirtualEntity : public TileMapItemReceiver {
    OSTREL_OBJECT(VirtualEntity, TileMapItemReceiver)
public:
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    Event<> OnPointerClickEvent;
    /// A tutorial has it ignore taps.
    bool lockInput = false;

private:
    bool beDrag = false;
};

/// The ground of an enclosure.
class DisplayZoneGround final : public VirtualEntity {
    OSTREL_OBJECT(DisplayZoneGround, VirtualEntity)
public:
    /// Points at the place that an animal could be moved into.
    Weak<SceneObject> indicator;
};

} // namespace ostrel
