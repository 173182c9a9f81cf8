#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace ostrel {

OSTREL_ENUM(PlayableAction, Play, Stop, Pause, Resume, Callback, MapEffectPlay);

/// A model's property that commands the playables of the binders bound to it.
class PlayableTrigger final : public Object, public Event<PlayableAction> {
public:
    void Invoke(PlayableAction action) const { (*this)(action); }
};

} // namespace ostrel
