/*
 * Spreads copies of a template collider over the cells of an animal's block. A change of block
 * recomputes the places, adds the colliders that are lacking and switches off those left over, so
 * the children are reused from block to block.
 */
#include "client/presentation/figures/DisplayAnimalBaseColliderBinder.h"

#include "client/tilemap/TileMapGridRoot.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "engine/core/Reflect.h"
#include "engine/input/Collider.h"

namespace ostrel {

OSTREL_REFLECT(DisplayAnimalBaseColliderBinder) {
    OSTREL_FIELDS(zoneBlockPath, colliderTemplate);
    OSTREL_WRITE_ONLY(CurDisplayZoneBlockItemModel);
}

void DisplayAnimalBaseColliderBinder::SetCurDisplayZoneBlockItemModel(Ref<DisplayZoneBlockItemModel> block) {
    if (std::exchange(curDisplayZoneBlockItemModel, block) == block) {
        return;
    }
    const List<Vector3> places = block ? ColliderPlaces(*block) : List<Vector3>();
    const List<Ref<SceneObject>>& colliders = Node().Children();
    // The loop relies on the child list growing with each copy. Going from 3 cells to 2 keeps the
    // third collider, switched off.
    while (colliders.Count() < places.Count()) {
        colliderTemplate->Node().Instantiate(&Node());
    }
    for (int i = 0; i < colliders.Count(); ++i) {
        colliders[i]->SetActive(places.HasIndex(i));
        if (places.HasIndex(i)) {
            colliders[i]->SetPosition(places[i]);
        }
    }
}

List<Vector3> DisplayAnimalBaseColliderBinder::ColliderPlaces(const DisplayZoneBlockItemModel& block) const {
    // The animal may not have reached its stand yet, and the colliders will move there with it.
    const Vector3 stand = block.NestMapDisplayZoneBlockData().EntityPos;
    // With the stand at x 10 and the animal at 7, 3 is still to go: a cell centred on 12 gets its
    // collider at 9, which reaches 12 along with the animal.
    const Vector3 stillToGo = stand - Node().Position();
    List<Vector3> places;
    for (const Vec2PosInt cell : block.Tiles()) {
        places.Add(TileMapGridRoot::Instance()->CellCenter(TileMapLayer::DisplayArea, cell) - stillToGo);
    }
    return places;
}

} // namespace ostrel
