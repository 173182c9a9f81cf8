#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

/// The figure of a keeper.
class OstrelHumanMotion final : public Component {
    // TODO(step I): its animations.
};

} // namespace ostrel
