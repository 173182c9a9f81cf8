#pragma once

#include "engine/core/Application.h"

namespace ostrel {

/// Adds up frame times, in seconds. Its owner advances it.
class Timer {
public:
    Timer() = default;
    explicit Timer(float duration, bool ignoreScale = false) : duration(duration), ignoreTimeScale(ignoreScale) {}

    float Elapsed() const { return elapsed; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    float RemainTime() const { return duration - elapsed; }
    /// From 0 to 1; a timer without duration is at its end.
    float NormalizedTime() const { return duration == 0 ? 1 : Clamp01(elapsed / duration); }
    bool IsEnd() const { return elapsed >= duration; }
    bool Exceed(float time) const { return elapsed >= time; }
    bool NormalizedExceed(float time) const { return NormalizedTime() > time; }

    /// By this frame's time.
    void Advance() { Advance(ignoreTimeScale ? App().Time().UnscaledDelta() : App().Time().Delta()); }
    void Advance(float deltaTime) { elapsed += deltaTime; }
    void IncreaseTimer(float time) { Advance(time); }
    void Reset() { elapsed = 0; }

private:
    float elapsed = 0;
    float duration = 0;
    bool ignoreTimeScale = false;
};

} // namespace ostrel
