#pragma once

#include "engine/ui/Text.h"

namespace ostrel {

/// A text that asks layouts for a width within bounds, and so wraps when it is long.
class MultilineText : public Text {
    OSTREL_OBJECT(MultilineText, Text)
public:
    float PreferredLength(Axis axis) override;

private:
    /// 0 is no bound.
    float maxWidth = 0;
    float minWidth = 0;
};

} // namespace ostrel
