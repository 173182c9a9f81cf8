#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

/// Plays the sound source on its object some time after being enabled, once or again and again.
class AudioSourceController : public Component {
    OSTREL_OBJECT(AudioSourceController, Component)
public:
    void StopPlaying();
    /// Mutes the source, or unmutes it.
    void MuteMode();

private:
    void OnEnable() override { schedule = StartRoutine(PlayOnSchedule()); }
    void OnDisable() override { schedule.Stop(); }
    Routine PlayOnSchedule();

    float delayTime = 0;
    bool loop = false;
    float loopTime = 0;
    RoutineHandle schedule;
};

} // namespace ostrel
