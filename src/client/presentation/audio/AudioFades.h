#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace ostrel {

class SoundSource;

/// Routines that change the volume of sounds, in real time. `full` is the volume of a sound that is not faded.
/// A fade of no duration ends in its first step.
namespace AudioFades {

using Source = Weak<SoundSource>;

Routine XIn(float duration, Source sound, float full, Action onEnd = {});
/// Leaves the sound paused at its start, at full volume.
Routine XOut(float duration, Source sound, float full, Action onEnd = {});
/// Leaves `from` as `XOut` does. Neither gets louder than `from` was.
Routine XFade(float duration, Source from, Source to, float full, Action onEnd = {});
/// In, then after `wait` scaled seconds out again.
Routine XInOut(float in, float out, float wait, Source sound, float full);
/// Down to `min`, then after `wait` scaled seconds up again.
Routine XFadeOutIn(float in, float out, float wait, float min, Source sound, float full);

} // namespace AudioFades

} // namespace ostrel
