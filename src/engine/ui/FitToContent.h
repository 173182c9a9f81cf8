#pragma once

#include "engine/ui/LayoutController.h"

namespace ostrel {

/// Makes its rectangle as wide or as high as the text or layout group on the same object would like.
class FitToContent final : public LayoutController {
    OSTREL_OBJECT(FitToContent, LayoutController)
private:
    void Rebuild() override;
    void Fit(ILayoutContent& content, Axis axis);

    bool width = false;
    bool height = false;
    Vector2 min;
    /// Zero sets no limit. A text that reaches the greatest width wraps.
    Vector2 max;
};

} // namespace ostrel
