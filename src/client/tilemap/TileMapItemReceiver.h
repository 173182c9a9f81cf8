#pragma once

#include "engine/input/PointerHandlers.h"

namespace ostrel {

/// Base of everything on the map that the player drags or taps. After a drag the click still comes, before its end.
class TileMapItemReceiver : public Component, public IDragHandler, public IClickHandler {
    OSTREL_OBJECT(TileMapItemReceiver, Component)
};

} // namespace ostrel
