#pragma once

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

class ShoppingBoxItem;

/// The box on the map in which the items of daily and mail rewards wait until the player taps it.
/// The rewards and its position are in the server's state document, which it reads and empties directly.
class ShoppingBoxManager final : public Object, public Service<ShoppingBoxManager> {
public:
    /// Makes the box of this scene.
    void Init();

    /// If it holds anything, shows it in the next frame where it was left, with the latest reward on it.
    void ResetIcon();
    /// To the middle of the screen.
    void ResetPosition() const;
    void FlyToScreenCenter(Vector3 position) const;
    void Show(bool show);
    /// Drops as many rewards as there is room for, the latest first.
    void GetAllRewards();

private:
    Routine ShowLatestReward();
    Routine Leave();

    Weak<ShoppingBoxItem> box;
    RoutineHandle leaving;
};

} // namespace ostrel
