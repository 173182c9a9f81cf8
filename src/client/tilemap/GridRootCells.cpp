/*
 * Answers what lies at a cell or a position: whether an item may be put there, whether a path may
 * cross it, and which area it belongs to. The map's own areas come from GridInformationSimplify or
 * from painted tiles, as useGameDataSetMapData says, while entities, fog and obstacles are read
 * from GridInformationSimplify in both cases. A tilemap chosen by layer turns points into cells
 * and back. Put queries take cells of the put grid and path queries cells of the path grid, so a
 * cell must be made with the layer it is then asked about.
 */
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "engine/input/Input.h"

namespace ostrel {

namespace {

bool IsIn(Vec2PosInt cell, InformationType layer) {
    return GridInformationSimplify::Instance()->Has(cell, layer);
}

bool ReadArea(Vec2PosInt cell, InformationType layer, std::string* areaItemID) {
    const auto* area = GridInformationSimplify::Instance()->GetPositionProperty(cell, layer);
    // Written for a cell outside the layer too, so the caller's string never keeps an older area.
    // A null pointer means that the caller does not want the ID.
    if (areaItemID) {
        *areaItemID = area ? area->itemID : "";
    }
    // Being in the layer is the whole answer; the ID may be empty.
    return area;
}

} // namespace

Ref<TileMap> TileMapGridRoot::GetTilemap(TileMapLayer layer) const {
    switch (layer) {
    case TileMapLayer::GroundBase:
        return groundBaseTilemap;
    case TileMapLayer::GroundBlocked:
        return groundBlockedTilemap;
    case TileMapLayer::MergeArea:
        return mergeAreaTilemap;
    case TileMapLayer::DisplayArea:
        return displayAreaTilemap;
    case TileMapLayer::TouristArea:
        return touristAreaTilemap;
    case TileMapLayer::MapPathable:
        return mapPathableTilemap;
    case TileMapLayer::EntityPutableOverrite:
        return entityPutableOverriteTilemap;
    case TileMapLayer::EntityPathableOverrite:
        return entityPathableOverriteTilemap;
    case TileMapLayer::FogPutableOverrite:
        return fogPutableOverriteTilemap;
    case TileMapLayer::FogPathableOverrite:
        return fogPathableOverriteTilemap;
    case TileMapLayer::BlockedPutableOverrite:
        return blockedPutableOverriteTilemap;
    case TileMapLayer::BlockedPathableOverrite:
        return blockedPathableOverriteTilemap;
    }
    // Reached only by a value outside the enum. The cell methods below use the result without a
    // test, so they need one of the named layers.
    return nullptr;
}

Ref<BoolValueTile> TileMapGridRoot::GetBoolValueTile(TileMapLayer layer, Vec2PosInt pos) const {
    const Ref<BoolValueTile> tile = GetTile<BoolValueTile>(layer, pos);
    // The configured tile stands in for a cell without a BoolValueTile, so ReadFlagTile can read a
    // flag and a name without testing for null.
    return tile ? tile : CustomProjectSetting::Config().defaultPutableTile;
}

Vec2PosInt TileMapGridRoot::CellPosInt(TileMapLayer layer, Vector3 pos) const {
    const GridCell cell = GetTilemap(layer)->WorldToCell(pos.XY());
    return {cell.x, cell.y};
}

Vec2PosInt TileMapGridRoot::CellPosInt(TileMapLayer layer, Vector2 screenPos) const {
    return CellPosInt(layer, mapCamera->ScreenToWorld(screenPos));
}

Vector3 TileMapGridRoot::CellCenter(TileMapLayer layer, Vec2PosInt pos) const {
    return GetTilemap(layer)->CellCenter({pos.x, pos.y});
}

std::array<Vector3, 4> TileMapGridRoot::GetCellVertexs(TileMapLayer layer, Vec2PosInt pos) const {
    const Vector3 center = CellCenter(layer, pos);
    const Vector2 half = GetTilemap(layer)->GetGrid().CellSize() / 2;
    const Vector3 up(0, half.y, 0);
    const Vector3 right(half.x, 0, 0);
    // Top, right, bottom, left, in order around the diamond, which GetRandomCellInnerPoint depends
    // on. A cell 2 wide and 1 high at the origin gives (0, 0.5), (1, 0), (0, -0.5) and (-1, 0).
    return {center + up, center + right, center - up, center - right};
}

Vector3 TileMapGridRoot::ClampPos(Vector3 pos) const {
    return mapBounds.Nearest(pos.XY());
}

Vector3 TileMapGridRoot::PointerPos() const {
    return ClampPos(Input::Instance().PointerPosition());
}

// The tile's name serves as the area's ID. It is filled in even when the flag is false, unlike
// ReadArea, which then gives an empty one.
bool TileMapGridRoot::ReadFlagTile(TileMapLayer layer, Vec2PosInt pos, std::string* areaItemID) const {
    const Ref<BoolValueTile> tile = GetBoolValueTile(layer, pos);
    if (areaItemID) {
        *areaItemID = tile->Name();
    }
    return tile->boolValue;
}

bool TileMapGridRoot::GetPutable(Vec2PosInt pos, std::string* mergeAreaItemID) const {
    return useGameDataSetMapData ? ReadArea(pos, InformationType::MapPutable, mergeAreaItemID)
                                 : ReadFlagTile(TileMapLayer::MergeArea, pos, mergeAreaItemID);
}

bool TileMapGridRoot::GetPathble(Vec2PosInt pos, std::string* mergeAreaItemID) const {
    return useGameDataSetMapData ? ReadArea(pos, InformationType::MapPathable, mergeAreaItemID)
                                 : ReadFlagTile(TileMapLayer::MapPathable, pos, mergeAreaItemID);
}

// GetPutable knows only the map; this adds whatever closes the cell at the moment. A cell reserved
// for an item about to land counts as taken, so that a second item is not put there.
bool TileMapGridRoot::GetOverritePutable(Vec2PosInt pos) const {
    return !IsIn(pos, InformationType::EntityPutNotPending) && !IsIn(pos, InformationType::EntityPutNotOverrite) &&
           !GetBeFog(pos) && !GetBlocked(pos) && GetPutable(pos);
}

// Reads the path layers directly, since GetBeFog and GetBlocked look at the put layers and expect
// cells of the other grid.
bool TileMapGridRoot::GetOverritePathble(Vec2PosInt pos) const {
    return !IsIn(pos, InformationType::EntityPathNotOverrite) && !IsIn(pos, InformationType::FogPathNotOverrite) &&
           !IsIn(pos, InformationType::BlockedPathNotOverrite) && GetPathble(pos);
}

bool TileMapGridRoot::GetBeFog(Vec2PosInt pos) const {
    return IsIn(pos, InformationType::FogPutNotOverrite);
}

bool TileMapGridRoot::GetBlocked(Vec2PosInt pos) const {
    return IsIn(pos, InformationType::BlockedPutNotOverrite);
}

bool TileMapGridRoot::GetDisplayArea(Vec2PosInt pos) const {
    return useGameDataSetMapData ? IsIn(pos, InformationType::DisplayZone) : HasTile(TileMapLayer::DisplayArea, pos);
}

// The first match wins, in the order merge area, gate, tourist area, display area. A position that
// matches several is therefore named after the earliest.
TileMapGridRoot::PosArea TileMapGridRoot::GetPosAreaType(Vector3 pos) const {
    const Vec2PosInt cell = EntityCell(pos);
    // One point is turned into a cell of each grid, and either is enough. When the first test
    // succeeds the second does not run, so area keeps the ID from the put grid.
    if (std::string area; GetPutable(cell, &area) || GetPathble(PathCell(pos), &area)) {
        return {PosAreaType::MergeArea, area};
    }
    if (GetGatePathable(pos)) {
        // Points on the gate go by the name of the gate's base area;
        // NearestCanSampLinkPathableTile adds the gate back to its mask for that name.
        return {PosAreaType::TouristArea, gateBaseAreaName};
    }
    if (const OptionalString area = GetTouristPathable(pos)) {
        return {PosAreaType::TouristArea, *area};
    }
    return {GetDisplayArea(cell) ? PosAreaType::DisplayArea : PosAreaType::None, ""};
}

bool TileMapGridRoot::PathBeClose(Vec2PosInt pathPosInt, TileMapLayer layer,
                                  const OrderedSet<Vec2PosInt>& blockeds) const {
    // A path cell is closed only when all four of its corners fall in closed cells of the given
    // layer. If three corners are in the set and one is not, it stays open, and an empty set
    // closes nothing.
    return std::ranges::all_of(GetCellVertexs(TileMapLayer::MapPathable, pathPosInt),
                               [&](Vector3 corner) { return blockeds.Contains(CellPosInt(layer, corner)); });
}

bool TileMapGridRoot::PathInFog(Vec2PosInt pathPosInt, const OrderedSet<Vec2PosInt>& fogs) const {
    return PathBeClose(pathPosInt, TileMapLayer::FogPutableOverrite, fogs);
}

bool TileMapGridRoot::PathInBlocked(Vec2PosInt pathPosInt, const OrderedSet<Vec2PosInt>& blockeds) const {
    return PathBeClose(pathPosInt, TileMapLayer::BlockedPutableOverrite, blockeds);
}

} // namespace ostrel
