#pragma once

#include "engine/scene/SceneSingleton.h"

namespace ostrel {

/// The root object of the client, from the login until the game ends. It wires up the player's model and the two
/// mirrors. No scene should hold one, since only the one that `Instance` makes is initialised.
class GlobalManager final : public Component, private SceneSingleton<GlobalManager> {
    OSTREL_OBJECT(GlobalManager, Component)
public:
    static Ref<GlobalManager> Instance();

    void Init();
    void ResetManager();
    /// A place to watch the mirrors from, when debugging.
    void DebugStr(std::string_view /*text*/) {}

private:
    void OnCreate() override;
    void OnDisable() override { SetInstance(nullptr); }
};

} // namespace ostrel
