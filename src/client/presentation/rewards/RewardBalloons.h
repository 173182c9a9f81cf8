#pragma once

#include "engine/scene/SceneSingleton.h"
#include "gamedata/Rewards.h"

namespace ostrel {

class Image;
struct DailyTotalRewardData;

/// The balloon beside a panel that claimed items fly into. It holds nothing itself: each reward goes to the server's
/// box at once, and when the panel closes the box on the map takes the balloon's place.
class RewardBalloon : public Component {
    OSTREL_OBJECT(RewardBalloon, Component)
public:
    void Show(bool show);
    bool IsShow() const { return balloon->Active(); }
    void AddReward(const Reward& reward);
    /// Bounces when the icons that set off now have landed.
    void TriggerRewardAnimation() { StartRoutine(PlayReward()); }
    /// Sends a balloon that is shown on to the map.
    void Close();

protected:
    void OnCreate() override;
    virtual void OnAppear() {}
    virtual Routine PlayReward();

    Weak<SceneObject> effect;

private:
    void OnStart() override { Show(false); }

    Weak<Image> rewardIcon;
    Weak<SceneObject> balloon;
};

class DailyMissionShoppingBox final : public RewardBalloon, public SceneSingleton<DailyMissionShoppingBox> {
    OSTREL_OBJECT(DailyMissionShoppingBox, RewardBalloon)
public:
    void AddReward(const DailyTotalRewardData& present);
};

class MailShoppingBox final : public RewardBalloon, public SceneSingleton<MailShoppingBox> {
    OSTREL_OBJECT(MailShoppingBox, RewardBalloon)
private:
    void OnAppear() override;
    Routine PlayReward() override;

    Weak<SceneObject> IconFlyInEffect;
};

} // namespace ostrel
