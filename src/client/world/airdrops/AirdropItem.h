#pragma once

#include "client/tilemap/TileMapItemReceiver.h"
#include "gamedata/Coordinates.h"

namespace ostrel {

/// A crate that drifts to the right until it is out of sight. It can be held and carried, and a tap turns it into a
/// reward on a free cell.
class AirdropItem final : public TileMapItemReceiver, public IPressHandler {
    OSTREL_OBJECT(AirdropItem, TileMapItemReceiver)
public:
    void InitPath(float endX, float speed);

    void OnPointerDown(PointerEvent&) override { pointerDown = true; }
    void OnPointerUp(PointerEvent&) override { pointerDown = false; }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

private:
    void OnUpdate() override;
    void Burst(Vec2PosInt cell);

    /// It has a `ViewFlyItem`, and flies to the reward's cell.
    Ref<SceneObject> flyEffect;
    Ref<SceneObject> explodeEffect;

    float maxPosX = 0;
    float moveSpeed = 0;
    bool moving = false;
    bool beDrag = false;
    bool pointerDown = false;
};

} // namespace ostrel
