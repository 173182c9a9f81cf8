#pragma once

#include "engine/scene/SceneObject.h"

namespace ostrel {

/// Scales a label or an icon that stands on the map as the zoom changes.
class TileMapUIAutoScale final : public Component {
    OSTREL_OBJECT(TileMapUIAutoScale, Component)
public:
    /// What each of them multiplies its own scale by.
    static float Factor();
    static void SetFactor(float value);

private:
    void OnCreate() override;
    void Apply() { Node().SetLocalScale(localScale * Factor()); }

    Vector2 localScale{1, 1};
};

} // namespace ostrel
