#pragma once

#include "engine/core/Event.h"

namespace ostrel {

/// A one-shot signal from a model to the animator of its view.
class AnimatorTrigger final : public Object {
public:
    void SetTrigger() const { SetEvent(); }
    void ResetTrigger() const { ResetEvent(); }

    Event<> SetEvent;
    Event<> ResetEvent;
};

} // namespace ostrel
