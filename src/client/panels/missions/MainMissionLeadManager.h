#pragma once

#include "engine/scene/SceneSingleton.h"

namespace ostrel {

class ObjectPool;

/// Leads the player to what a mission asks for, with the camera and a marker.
class MainMissionLeadManager final : public Component, public SceneSingleton<MainMissionLeadManager> {
    OSTREL_OBJECT(MainMissionLeadManager, Component)
public:
    // TODO(step K): the leads themselves.

    /// Of the markers.
    Weak<ObjectPool> hintPool;
};

} // namespace ostrel
