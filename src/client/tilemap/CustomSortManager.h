#pragma once

#include "engine/scene/Component.h"
#include "gamedata/Coordinates.h"

namespace ostrel {

class OstrelTileMapEntity;

/// On the parent of the map's entities: draws keepers over the items, but for the items just in front of each.
/// It is for a map whose entities all lie at one depth.
class CustomSortManager final : public Component {
    OSTREL_OBJECT(CustomSortManager, Component)

private:
    void OnStart() override;
    void OnChildrenChanged() override;
    void OnUpdate() override;

    void Collect();
    void PullForwardAround(const OstrelTileMapEntity& keeper, float keeperDepth);
    /// Null for a cell that the table has no place for.
    Weak<OstrelTileMapEntity>* SlotOf(Vec2PosInt cell);

    /// The side of the table of cells, which is centred on y and begins at x 0.
    int row = 50;
    /// How many cells around a keeper are looked at.
    int checkRange = 1;

    List<Weak<OstrelTileMapEntity>> entities;
    List<Weak<OstrelTileMapEntity>> hummans;
    /// What was pulled forward in the last frame.
    List<Weak<OstrelTileMapEntity>> tempList;
    bool initialized = false;
    /// Children came or went since the table was filled. A merge changes them several times in a frame, and the
    /// table is read once a frame, so it is filled once, before it is read.
    bool collectPending = false;
};

} // namespace ostrel
