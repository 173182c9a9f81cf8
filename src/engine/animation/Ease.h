#pragma once

#include "engine/core/Enum.h"

namespace ostrel {

/// How a change is spread over its time. `In` starts slowly and `Out` ends slowly; `Back` and `Elastic` overshoot.
/// `Step` waits and then jumps. `Smooth` starts and ends gently, and on a curve it flows through the keys between.
OSTREL_ENUM(Ease, Smooth, Linear, Step, QuadIn, QuadOut, CubicIn, CubicOut, SineIn, SineOut, SineInOut, BackIn, BackOut,
            ElasticOut, BounceOut);

/// The share of the change that is made at `t`, which is clamped to 0..1.
float Eased(Ease ease, float t);

} // namespace ostrel
