#pragma once

#include "client/tilemap/TileMapItemReceiver.h"

namespace ostrel {

class TileMapBubbleItem;

/// A bubble of rewards over the map. A tap lets out as many as there is room for, and one that is not tied to a cell
/// can be dragged about.
class OstrelTileMapBubble final : public TileMapItemReceiver {
    OSTREL_OBJECT(OstrelTileMapBubble, TileMapItemReceiver)
public:
    void Initialize(Ref<TileMapBubbleItem> record);

    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    /// What is moved.
    Weak<SceneObject> root;

private:
    void OnLateUpdate() override;

    void AimAtPointer();
    void Glide();

    float moveLerpDuration = 0.15f;

    Ref<TileMapBubbleItem> message;
    Vector3 initPos;
    /// Where it is heading.
    Vector3 previousPos;
    float snapTimer = 0;
    bool lerp = false;
    bool isStatic = false;
    bool beDrag = false;
};

} // namespace ostrel
