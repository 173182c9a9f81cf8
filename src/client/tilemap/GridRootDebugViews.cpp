/*
 * Shows closed cells as tiles on the debug tilemaps, so that the layers can be watched on the map.
 * The constant shown governs it all: when it is false, the views are switched off and nothing is
 * painted or subscribed. FollowLayersInDebugViews paints what is already stored and then listens
 * for changes. The entity layers raise no events, so their views are painted cell by cell through
 * the setters or anew by RefreshOverriteTile.
 */
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/TileMapGridRoot.h"

namespace ostrel {

namespace {

constexpr bool shown = CustomProjectSettingConfig::editorTileDebug;

void Paint(const Weak<TileMap>& view, Vec2PosInt cell, const Ref<Tile>& tile) {
    if (shown) {
        view->SetTile({cell.x, cell.y}, tile);
    }
}

void Paint(const Weak<TileMap>& view, const List<Vec2PosInt>& cells, const Ref<Tile>& tile) {
    for (const Vec2PosInt cell : cells) {
        Paint(view, cell, tile);
    }
}

} // namespace

void TileMapGridRoot::FollowLayersInDebugViews() {
    for (const TileMapLayer layer : EnumValues<TileMapLayer>()) {
        // These three layers keep whatever state they have, with or without debugging.
        if (layer != TileMapLayer::GroundBase && layer != TileMapLayer::GroundBlocked &&
            layer != TileMapLayer::MapPathable) {
            GetTilemap(layer)->SetEnabled(shown);
        }
    }
    // Leaves only after the loop, because the views have to be switched off in this case too.
    if (!shown) {
        return;
    }
    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    // The events below tell of later changes only, so cells that are already closed must be
    // painted here.
    Paint(fogPutableOverriteTilemap, layers->GetAllFogPutNotOverrite(), pathableNotTile);
    Paint(fogPathableOverriteTilemap, layers->GetAllFogPathNotOverrite(), pathableNotTile);
    Paint(blockedPathableOverriteTilemap, layers->GetAllBlockedPathNotOverrite(), pathableNotTile);
    layers->OnFogPutNotOverriteChange.Add(this, &TileMapGridRoot::RefreshFogPutTile);
    layers->OnFogPathNotOverriteOverriteChange.Add(this, &TileMapGridRoot::RefreshFogPathTile);
    layers->OnBlockedPutNotOverriteChange.Add(this, &TileMapGridRoot::RefreshBlockedPathTile);
    layers->OnBlockedPathNotOverriteChange.Add(this, &TileMapGridRoot::RefreshBlockedPathTile);
}

void TileMapGridRoot::RefreshFogPutTile(Vec2PosInt pos, bool fog) {
    // A null tile empties the cell again once the fog is gone.
    Paint(fogPutableOverriteTilemap, pos, fog ? pathableNotTile : nullptr);
}

void TileMapGridRoot::RefreshFogPathTile(Vec2PosInt pos, bool fog) {
    Paint(fogPathableOverriteTilemap, pos, fog ? pathableNotTile : nullptr);
}

void TileMapGridRoot::RefreshBlockedPathTile(Vec2PosInt pos, bool blocked) {
    Paint(blockedPathableOverriteTilemap, pos, blocked ? pathableNotTile : nullptr);
}

void TileMapGridRoot::SetEntityPutableOverriteTile(Vec2PosInt pos) {
    Paint(entityPutableOverriteTilemap, pos, putableNotTile);
}

void TileMapGridRoot::SetEntityPathableOverriteTile(Vec2PosInt pos) {
    Paint(entityPathableOverriteTilemap, pos, pathableNotTile);
}

void TileMapGridRoot::RefreshOverriteTile() {
    if (!shown) {
        return;
    }
    // Painting only adds tiles, so without clearing first, cells that an entity has left would
    // still look taken.
    RemoveAllEntityPutableOverriteTile();
    RemoveAllEntityPathableOverriteTile();
    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    Paint(entityPutableOverriteTilemap, layers->GetAllEntityPutableOverrite(), putableNotTile);
    Paint(entityPathableOverriteTilemap, layers->GetAllEntityPathableOverrite(), pathableNotTile);
}

} // namespace ostrel
