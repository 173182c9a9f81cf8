#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace ostrel {

/// An event that a model hands to its views as a property: `const Ref<BooleanEvent> flyEvent = New<BooleanEvent>();`
template <class Argument>
class SharedEvent final : public Object, public Event<Argument> {
public:
    void Invoke(Argument argument) const { (*this)(argument); }
};

OSTREL_ENUM(PlayableAction, Play, Stop, Pause, Resume, Callback, MapEffectPlay);

/// Commands the playables of the binders that are bound to it.
using PlayableTrigger = SharedEvent<PlayableAction>;
/// Sets off flying rewards and the like.
using BooleanEvent = SharedEvent<bool>;

} // namespace ostrel
