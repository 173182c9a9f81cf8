#pragma once

#include "engine/ui/Widget.h"

namespace ostrel {

/// What lies below it is neither drawn nor hit outside its rectangle. A nested canvas escapes it.
class ClipRect final : public Widget {
    OSTREL_OBJECT(ClipRect, Widget)
public:
    void Affect(PaintState& state) const override;

private:
    /// Leaves room for shadows and badges that stick out.
    Insets outset;
};

} // namespace ostrel
