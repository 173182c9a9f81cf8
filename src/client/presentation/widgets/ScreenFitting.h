#pragma once

#include "engine/core/List.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace ostrel {

class Canvas;
class LayoutRect;

/// Keeps rectangles inside the screen's safe area. Their parents cover the screen.
class SetCanvasBounds : public Component {
    OSTREL_OBJECT(SetCanvasBounds, Component)
public:
    /// In screen pixels.
    void ApplySafeArea(const Rect& area);

private:
    void OnUpdate() override;

    List<Weak<LayoutRect>> panels;
    Rect lastSafeArea;
};

/// Makes a screen canvas scale with the screen's width.
class CanvasResolutionSolver : public Component {
    OSTREL_OBJECT(CanvasResolutionSolver, Component)
private:
    void OnStart() override;

    Weak<Canvas> canvas;
};

} // namespace ostrel
