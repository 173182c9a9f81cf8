/*
 * Sample entities for hearts that match by type and for walkers that stroll over the map. A
 * walker's update drops its way while it is dragged, otherwise moves it towards the first path
 * cell ahead, and now and then rolls for a new stroll. The way is the shared state: `Wander` fills
 * it, and `WalkOn` uses it up cell by cell.
 */
#include "client/tilemap/SampleEntities.h"

#include "client/tilemap/Pathfinding.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "framework/utility/MathExtension.h"

namespace ostrel {

namespace {

TileMapGridRoot& Map() {
    return *TileMapGridRoot::Instance();
}

} // namespace

OSTREL_REFLECT(HeartEntity) {
    OSTREL_FIELDS(heartType);
}

bool HeartEntity::CanMerge(const TileMapEntity& other) const {
    const auto* heart = dynamic_cast<const HeartEntity*>(&other);
    return heart && heart->heartType == heartType;
}

OSTREL_REFLECT(HumanEntity) {
    OSTREL_FIELDS(humanData);
}

void HumanEntity::OnEntityUpdate() {
    if (tileMapEntityData.beDrag) {
        humanData.WayNodes.Clear();
    }
    if (!humanData.WayNodes.IsEmpty() && WalkOn()) {
        return;
    }
    // Scaling by the frame time keeps the rate independent of the frame rate: 0.2 a second at 0.02
    // seconds a frame is 0.004 per update.
    if (App().Rng().NextFloat() <= humanData.WanderProbability * App().Time().Delta()) {
        Wander();
    }
}

bool HumanEntity::WalkOn() {
    const Vector3 from = tileMapEntityData.memoryPos;
    const Vector3 target = Map().PathCellCenter(humanData.WayNodes.First());
    const float length = Distance(from, target);
    // The part of the leg covered after this step: 0.4 units from the start, plus 0.1 for this
    // frame, on a leg of 1 gives 0.5. A leg of no length counts as done, which avoids dividing by
    // zero.
    const float progress =
        length > 0
            ? (humanData.WanderSpeed * App().Time().Delta() + Distance(from, tileMapEntityData.worldPos)) / length
            : 1;
    Node().SetPosition(Lerp(from, target, std::min(progress, 1.0f)));
    if (progress < 1) {
        return false;
    }
    humanData.WayNodes.RemoveAt(0);
    OnInteractionEvent(TileMapEntityInteractionResult::Hang);
    OnInteractionEvent(TileMapEntityInteractionResult::Put);
    return true;
}

void HumanEntity::Wander() {
    if (!humanData.WayNodes.IsEmpty()) {
        return;
    }
    const std::optional<Vec2PosInt> goal =
        Map().NearestPutableTile(Map().RandomPos(TileMapLayer::EntityPutableOverrite), {},
                                 [](Vec2PosInt cell) { return !TileMapEntityController::GetTileMapEntity(cell); });
    if (!goal) {
        return;
    }
    // The goal was picked on the items' grid, but the search runs on the path grid, so both ends
    // are converted. Without a way the walker stays put until a later roll.
    const Vec2PosInt start = Map().PathCell(tileMapEntityData.memoryPos);
    if (std::optional<List<Vec2PosInt>> way = Pathfinding::FindPath(start, Map().EntityPosIntToPathPosInt(*goal))) {
        humanData.WayNodes = std::move(*way);
    }
}

OSTREL_REFLECT(HumanSample) {}

OSTREL_REFLECT(XXXXMan) {}

void XXXXMan::OnCreate() {
    tileMapEntityData.instanceID = MathExtension::GetRandomInstanceID();
}

OSTREL_REFLECT(SampleEntity) {
    OSTREL_FIELDS(itemID);
}

} // namespace ostrel
