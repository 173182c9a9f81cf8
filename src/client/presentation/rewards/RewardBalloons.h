#pragma once

#include "engine/scene/SceneSingleton.h"

namespace ostrel {

/// The balloon in a panel that claimed rewards fly into.
class RewardBalloon : public Component {
    OSTREL_OBJECT(RewardBalloon, Component)
public:
    /// Sends a balloon that is shown on to the map.
    void Close();
};

class DailyMissionShoppingBox : public RewardBalloon, public SceneSingleton<DailyMissionShoppingBox> {
    OSTREL_OBJECT(DailyMissionShoppingBox, RewardBalloon)
private:
    void OnCreate() override { SetInstance(this); }
};

class MailShoppingBox : public RewardBalloon, public SceneSingleton<MailShoppingBox> {
    OSTREL_OBJECT(MailShoppingBox, RewardBalloon)
private:
    void OnCreate() override { SetInstance(this); }
};

} // namespace ostrel
