/*
 * Averages the frame rate over an interval of unscaled time, then writes it to the text, colours
 * it and starts the next interval.
 */
#include "framework/binders/OstrelProfiler.h"

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace ostrel {

namespace {

constexpr float poorFrameRate = 10;
constexpr float goodFrameRate = 30;

} // namespace

OSTREL_REFLECT(OstrelProfiler) {
    OSTREL_FIELDS(frame, updateInterval, badColor, poorColor, goodColor);
    OSTREL_READ_WRITE(Frames);
}

void OstrelProfiler::OnEnable() {
    frame->Node().SetActive(true);
}

void OstrelProfiler::OnUpdate() {
    const float seconds = App().Time().UnscaledDelta();
    // A frame without duration has no rate: 1 / seconds would divide by zero.
    if (seconds <= 0) {
        return;
    }
    timeleft -= seconds;
    accum += 1 / seconds;
    ++frames;
    if (timeleft > 0) {
        return;
    }
    // The mean of the single rates, not frames over time: frames of 0.1 s and 0.02 s give (10 +
    // 50) / 2 = 30.
    const float fps = accum / frames;
    frame->SetText(Format("FPS: {0:F2}", fps));
    frame->SetColor(ColorOf(fps));
    frames = 0;
    accum = 0;
    timeleft = updateInterval;
}

Color OstrelProfiler::ColorOf(float fps) const {
    if (fps < poorFrameRate) {
        return badColor;
    }
    return fps < goodFrameRate ? poorColor : goodColor;
}

} // namespace ostrel
