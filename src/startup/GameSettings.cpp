#include "startup/GameSettings.h"

#include "engine/core/Reflect.h"
#include "engine/render/Screen.h"

namespace ostrel {

OSTREL_REFLECT(GameSettings) {}

void GameSettings::Apply() {
    Screen::Instance().targetFrameRate = FrameRate;
    // A run that was given a seed keeps to it.
    if (!App().Options().seed) {
        App().Rng().Seed(App().Now().Ticks() / TimeSpan::TicksPerMillisecond % 1000);
    }
}

} // namespace ostrel
