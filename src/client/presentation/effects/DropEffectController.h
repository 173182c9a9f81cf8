#pragma once

#include "engine/core/OrderedSet.h"
#include "engine/scene/SceneSingleton.h"
#include "server/state/records/MapItemRecords.h"

namespace ostrel {

/// Tosses the items that come out of a box, a crop or a pan onto their cells, and tells when they have landed.
/// The completions run in real time and in the order asked for, one a frame.
class DropEffectController : public Component, public SceneSingleton<DropEffectController> {
    OSTREL_OBJECT(DropEffectController, Component)
public:
    /// One flight for each unit of each map item among the rewards, for as long as there are cells.
    void Drop(Vector3 startPosition, const List<Ref<PoolReawrd>>& rewards, const OrderedSet<Vec2PosInt>& positionList,
              Action completed);
    void Drop(Vector3 startPosition, const std::string& rewardIcon, Vec2PosInt position, Action completed);

private:
    struct ActionQueueItem {
        double targetTime = 0;
        Action action;
    };

    void OnStart() override { SetInstance(this); }
    void OnUpdate() override;

    /// Answers how long the flight takes.
    float Toss(Vector3 startPosition, const std::string& icon, Vec2PosInt cell) const;
    void CompleteAfter(float seconds, Action completed);

    Ref<SceneObject> dropItem;
    std::string converterName;

    List<ActionQueueItem> actionQueueItems;
};

} // namespace ostrel
