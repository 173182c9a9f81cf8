#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace ostrel {

class LayoutRect;
class OpacityGroup;

/// Hides a mark in the world, such as a count on a house of the map, while a button of the interface covers or touches
/// it: beside that button it would read as the button's own. It fades the opacity group on
/// its object, and looks a few times a second.
class HideUnderButtons final : public Component {
    OSTREL_OBJECT(HideUnderButtons, Component)
public:
    /// Whether a button of the interface's screen canvases lies at that screen point.
    static bool ButtonAt(Vector2 screenPoint);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    bool Covered() const;

    Ref<LayoutRect> rect;
    Ref<OpacityGroup> group;
};

} // namespace ostrel
