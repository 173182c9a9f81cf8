/*
 * Keeps named factors and recomputes the engine's scale from all of them after every change, so
 * removing one needs no division, which a factor of 0 would rule out.
 */
#include "framework/dispatch/TimeController.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(TimeController) {}

void TimeController::SetTimeScale(std::string_view name, float scaleFactor) {
    timeScaleDictionary.Set(name, scaleFactor);
    UpdateTimeScale();
}

void TimeController::RemoveTimeScale(std::string_view name) {
    if (timeScaleDictionary.Remove(name)) {
        UpdateTimeScale();
    } else {
        Log::Warning("Unknown time scale name: {0}", name);
    }
}

void TimeController::UpdateTimeScale() const {
    // Factors 0.5 and 3 give 1.5; without factors the scale is 1.
    float timeScale = 1;
    for (const auto& [name, factor] : timeScaleDictionary) {
        timeScale *= factor;
    }
    App().Time().SetScale(timeScale);
}

} // namespace ostrel
