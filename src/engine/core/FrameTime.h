#pragma once

#include "engine/core/Clock.h"

namespace ostrel {

/// Time as the frames see it, in seconds. Scaled time stops at scale 0 and does not leap after a stall.
class FrameTime {
public:
    static constexpr float LongestFrame = 1.0f / 3;
    static constexpr float FixedStep = 0.02f;

    explicit FrameTime(const Clock& clock) : clock(clock), start(clock.RealSeconds()) {}

    int64_t FrameCount() const { return frameCount; }
    float Delta() const { return delta; }
    float UnscaledDelta() const { return unscaledDelta; }

    /// Since the application started, as of the start of this frame.
    double Scaled() const { return scaled; }
    double Unscaled() const { return unscaled; }
    /// Since the application started, as of this instant.
    double Real() const { return clock.RealSeconds() - start; }

    float Scale() const { return scale; }
    void SetScale(float value) { scale = std::max(value, 0.0f); }

    void BeginFrame() {
        const double now = Real();
        unscaledDelta = static_cast<float>(now - unscaled);
        unscaled = now;
        delta = std::min(unscaledDelta, LongestFrame) * scale;
        scaled += delta;
        ++frameCount;
    }

private:
    const Clock& clock;
    double start;
    double scaled = 0;
    double unscaled = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frameCount = 0;
};

} // namespace ostrel
