#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

/// Marks an object for the tutorial; it does nothing itself.
class SceneTutorialBinder : public Component {
    OSTREL_OBJECT(SceneTutorialBinder, Component)
};

} // namespace ostrel
