/*
 * Maps a share of the time to a share of the change. `Eased` settles both ends first, so each
 * curve starts at exactly 0 and ends at exactly 1, also where a formula only comes near, and
 * `Step` has its jump there.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace ostrel {

namespace {

float BackIn(float t) {
    constexpr float overshoot = 1.70158f; // Goes a tenth beyond.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float ElasticOut(float t) {
    constexpr float period = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / period);
}

/// A fall, then three hops, each half as long as the one before.
float BounceOut(float t) {
    // The fall takes 1 and the hops 1, 0.5 and 0.25.
    constexpr float fallsInWhole = 2.75f;
    float time = t * fallsInWhole;
    float halfHop = 1;
    // Each round moves the zero of `time` to the middle of the next hop, where it dips lowest. For
    // `t` = 0.5, 1.375 becomes -0.125 with a `halfHop` of 0.5, which gives 0.766.
    for (int hop = 0; hop < 3 && time > halfHop; ++hop) {
        time -= 1.5f * halfHop;
        halfHop /= 2;
    }
    return 1 - halfHop * halfHop + time * time;
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    const float left = 1 - t;
    switch (ease) {
    case Ease::Smooth:
        return t * t * (3 - 2 * t);
    case Ease::Linear:
        return t;
    case Ease::Step:
        return 0;
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return 1 - left * left;
    case Ease::CubicIn:
        return t * t * t;
    case Ease::CubicOut:
        return 1 - left * left * left;
    case Ease::SineIn:
        return 1 - std::cos(t * pi / 2);
    case Ease::SineOut:
        return std::sin(t * pi / 2);
    case Ease::SineInOut:
        return (1 - std::cos(t * pi)) / 2;
    case Ease::BackIn:
        return BackIn(t);
    case Ease::BackOut:
        return 1 - BackIn(left);
    case Ease::ElasticOut:
        return ElasticOut(t);
    case Ease::BounceOut:
        return BounceOut(t);
    }
    return t;
}

} // namespace ostrel
