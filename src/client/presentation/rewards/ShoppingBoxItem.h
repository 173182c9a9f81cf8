#pragma once

#include "client/tilemap/TileMapItemReceiver.h"

namespace ostrel {

class SpriteRenderer;

/// The box of `ShoppingBoxManager` as the pointer meets it: a drag moves it and a tap empties it.
class ShoppingBoxItem final : public TileMapItemReceiver {
    OSTREL_OBJECT(ShoppingBoxItem, TileMapItemReceiver)
public:
    void Disappear() const;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    Weak<SpriteRenderer> icon;
    /// Shown while it leaves the map.
    Weak<SceneObject> effect;

private:
    bool isDragging = false;
};

} // namespace ostrel
