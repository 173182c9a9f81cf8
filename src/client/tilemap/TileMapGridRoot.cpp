/*
 * Turns the map's record into the cell layers that the rest of the game reads, then keeps the
 * scene in step with those layers. InitZooMapData writes the areas and obstacles into
 * GridInformationSimplify and must run before OnStart, whose opening pass shows the layers'
 * present state and then subscribes to later changes. From there a fog or obstacle change reaches
 * the item on the cell, the ground tiles and the sum of putable cells directly. Enclosures are
 * only noted in a pending set, which OnUpdate empties.
 */
#include "client/tilemap/TileMapGridRoot.h"

#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/OstrelTileMapEntityData.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/world/items/TileMapItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "engine/core/Reflect.h"
#include "engine/render/Screen.h"
#include "gamedata/GameDataSet.h"

#include <algorithm>

namespace ostrel {

namespace {

/// How far, in cells, a cloud's puffs hang over the open path in front of it.
constexpr float cloudOverhang = 0.4f;

// Records each cell as part of the map itself, with NoInstance in place of an item on it. For
// areas, `itemID` names the area the cell belongs to; obstacles go without one.
void Mark(const List<Vec2PosInt>& cells, InformationType layer, std::string_view itemID = {}) {
    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    for (const Vec2PosInt cell : cells) {
        layers->SetPositionProperty(cell, layer, NoInstance, itemID);
    }
}

} // namespace

OSTREL_REFLECT(TileMapItemReceiver) {}

OSTREL_REFLECT(TileMapGridRoot) {
    OSTREL_FIELDS(mapBounds, mapCamera, inputGraphics, entityObjRoot, fogyObjRoot, displayZoneRoot,
                  displayZoneBaseTemplate, displayVirtualEntityTemplate, useGameDataSetMapData, mapItemID, maxStep);
    OSTREL_FIELDS(baseGrid, pathGrid, groundBaseTilemap, groundBlockedTilemap, mergeAreaTilemap, displayAreaTilemap,
                  touristAreaTilemap, mapPathableTilemap, entityPutableOverriteTilemap, entityPathableOverriteTilemap,
                  fogPutableOverriteTilemap, fogPathableOverriteTilemap, blockedPutableOverriteTilemap,
                  blockedPathableOverriteTilemap, putableNotTile, pathableNotTile, displayTile_1, displayTile_2,
                  displayTile_3, displayTile_4);
    OSTREL_FIELDS(nav, samplePositionMaxDis, walkAbleAreasName, gateAreaName, gateBaseAreaName, touristBornBounds,
                  touristBornBoundsRotate);
    OSTREL_FIELDS(scrollSensitivity_Mobile, scrollSpeed, orthographicSizeMin, orthographicSizeMax, inertiaRate,
                  decelerationRate, edgeMoveXLeft, edgeMoveXRight, edgeMoveYUp, edgeMoveYDown, edgeMoveSpeed,
                  edgeAcceleratePower);
    OSTREL_READ_ONLY(DragEntity);
}

// The record is looked up on the first call and kept, which is why the field is mutable.
// `mapItemID` must therefore be set before anything calls this; a later change to it has no
// effect.
const ZooMapItemData& TileMapGridRoot::ZooMapItemData() const {
    if (!zooMapItemData) {
        zooMapItemData = GameDataSet::Instance().GetZooMapItemData(mapItemID);
    }
    return *zooMapItemData;
}

void TileMapGridRoot::InitZooMapData() {
    const auto& map = ZooMapItemData();
    for (const PutableArea& area : map.PutableAreas) {
        Mark(area.PutableTiles, InformationType::MapPutable, area.ItemID);
    }
    for (const PathableArea& area : map.PathableAreas) {
        Mark(area.PathableTiles, InformationType::MapPathable, area.ItemID);
    }
    // Items and walkers use separate grids, so each has its own list of blocked cells. Both are
    // filled before FollowLayers subscribes, so these obstacles reach the ground tiles through its
    // opening pass and not through an event.
    Mark(map.BlockedArea, InformationType::BlockedPutNotOverrite);
    Mark(map.PathBlockedArea, InformationType::BlockedPathNotOverrite);
}

void TileMapGridRoot::OnStart() {
    const auto& map = ZooMapItemData();
    // This only asks for the mesh, so nothing further down in this method can query it yet.
    ReBuildNav();
    if (useGameDataSetMapData) {
        touristBornBounds =
            Rect::Around(Vector3(map.TouristBornBoundsCenter).XY(), Vector3(map.TouristBornBoundsSize).XY());
        touristBornBoundsRotate = map.TouristBornAreaAngle;
        maxStep = map.MaxStep;
    }
    // Worked out once by hand, since Resized reports only later changes of the screen.
    UpdateCameraBounds();
    Screen::Instance().Resized.Add(this, &TileMapGridRoot::UpdateCameraBounds);

    FollowLayers();
    FollowLayersInDebugViews();
    // Comes after the handlers are attached, so any change it makes to the obstacle layer is
    // heard.
    GameStateManager::Instance().CheckBlocked(map);
    initialized = true;
}

// The events tell only of changes, so the state that already holds is first played through the
// same handlers, cell by cell. Without that pass, fog and obstacles set earlier would not show
// until they next changed. The sum covers the whole map and is refreshed once after the loop, not
// for each cell.
void TileMapGridRoot::FollowLayers() {
    for (const PutableArea& area : ZooMapItemData().PutableAreas) {
        for (const Vec2PosInt cell : area.PutableTiles) {
            OnTileBeFogRefresh(cell, GetBeFog(cell));
            OnTileBlockedRefresh(cell, GetBlocked(cell));
        }
    }
    _RefreshOverritePutableSum();

    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    layers->OnFogPutNotOverriteChange.Add(this, &TileMapGridRoot::OnTileBeFogRefresh);
    layers->OnFogPutNotOverriteChange.Add(this, &TileMapGridRoot::_RefreshOverritePutableSum);
    layers->OnBlockedPutNotOverriteChange.Add(this, &TileMapGridRoot::OnTileBlockedRefresh);
    layers->OnBlockedPutNotOverriteChange.Add(this, &TileMapGridRoot::_RefreshOverritePutableSum);
}

void TileMapGridRoot::OnTileBeFogRefresh(Vec2PosInt pos, bool fog) {
    if (const Ref<TileMapItemModel> item = BagManager::Instance().GetTileMapItemModel(pos)) {
        item->RefreshBeFog(fog);
    }
    // Fog lifts from many cells at once, and an enclosure need hear of it only once.
    if (const std::optional<DisplayZoneBlockData> zone = GridInformationSimplify::Instance()->DisplayZoneAt(pos)) {
        pendingDisplayZoneBeFogRefresh.Add(zone->itemID);
    }
}

void TileMapGridRoot::OnTileBlockedRefresh(Vec2PosInt pos, bool blocked) {
    // An obstacle is drawn with the ground's own tile from the same cell. Where the ground has no
    // tile, a blocked cell gets null, just as an open one does.
    groundBlockedTilemap->SetTile({pos.x, pos.y}, blocked ? GetTile<Tile>(TileMapLayer::GroundBase, pos) : nullptr);
    const Ref<TileMapItemModel> item = BagManager::Instance().GetTileMapItemModel(pos);
    if (item && item->EntityData()) {
        item->EntityData()->SetBlocked(blocked);
    }
}

void TileMapGridRoot::_RefreshOverritePutableSum() {
    TileMapItemViewModel::Instance()->RefreshOverritePutableSum();
}

// Taking each enclosure out of the set before its refresh leaves the set ready for new entries,
// and one added meanwhile is still handled in this frame. If fog lifts from 12 cells of one
// enclosure between two updates, the set holds it once and it is refreshed once.
void TileMapGridRoot::OnUpdate() {
    while (!pendingDisplayZoneBeFogRefresh.IsEmpty()) {
        GameStateManager::Instance()
            .GetDisplayZoneItemModel(pendingDisplayZoneBeFogRefresh.TakeFirst())
            ->RefreshBeFog();
    }
}

void TileMapGridRoot::OnPointerClick(PointerEvent&) {
    TileMapItemViewModel::AnyClick();
}

// Samples the point itself and six points around it, and one fogged cell among them is enough. Fog
// is looked up on the items' grid, although walkers step on the finer one. With an overhang of
// 0.4, the step (0.5, 0.25) becomes (0.2, 0.1), so a walker counts as under the cloud only when
// close to the edge of its cell.
bool TileMapGridRoot::UnderACloud(Vector3 pos) const {
    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    if (!layers) {
        return false;
    }
    // Towards the neighbours behind, whose puffs hang down over the path in front of them (upper right, upper left and
    // straight above on screen), and those in front, whose puffs rise over the feet of a walker just behind them.
    const Vector3 around[] = {{0, 0, 0},         {0.5f, 0.25f, 0},   {-0.5f, 0.25f, 0}, {0, 0.5f, 0},
                              {0.5f, -0.25f, 0}, {-0.5f, -0.25f, 0}, {0, -0.5f, 0}};
    return std::ranges::any_of(around, [&](Vector3 step) {
        return layers->Has(EntityCell(pos + step * cloudOverhang), InformationType::FogPutNotOverrite);
    });
}

} // namespace ostrel
