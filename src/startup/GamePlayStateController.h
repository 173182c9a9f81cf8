#pragma once

#include "engine/scene/SceneSingleton.h"

namespace ostrel {

class IInfoContent;

/// Is told whose info bubble has opened. Nothing depends on that so far.
class GamePlayStateController final : public Component, public SceneSingleton<GamePlayStateController> {
    OSTREL_OBJECT(GamePlayStateController, Component)
public:
    void UpdateCurrentContent(IInfoContent& /*content*/) {}
};

} // namespace ostrel
