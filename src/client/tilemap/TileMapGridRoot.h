#pragma once

#include "client/tilemap/TileMapAround.h"
#include "client/tilemap/TileMapItemReceiver.h"
#include "engine/core/OrderedSet.h"
#include "engine/input/ColliderHitTester.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/TileMap.h"
#include "engine/scene/SceneSingleton.h"
#include "gamedata/rows/MapLayoutRows.h"

namespace ostrel {

class BoolValueTile;
class Collider;
class NavigationSurface;
class OstrelTileMapEntity;

OSTREL_ENUM(TileMapLayer, GroundBase = 1, GroundBlocked = 2, MergeArea = 4, DisplayArea = 8, TouristArea = 16,
            MapPathable = 32, EntityPutableOverrite = 64, EntityPathableOverrite = 128, FogPutableOverrite = 256,
            FogPathableOverrite = 512, BlockedPutableOverrite = 1024, BlockedPathableOverrite = 2048);

OSTREL_ENUM(PosAreaType, None, MergeArea, TouristArea, DisplayArea, GateArea);

/// The higher on the map, the further back. The whole map spans less depth than lies between two keepers.
inline constexpr float depthPerHeight = 0.01f;
/// Behind the clouds, which in turn lie behind everything on open ground.
inline constexpr float foggedDepth = 20;

/// The root of the map. It converts between points and the cells of its two grids (items stand on the one, walkers
/// step on the finer other), says what a cell allows, finds the nearest that suits, and steers the camera.
///
/// Throughout, a `Vec2PosInt` is a cell, a `Vector3` a point of the world whose depth is ignored, and a `Vector2` a
/// point of the screen.
class TileMapGridRoot final : public ColliderHitTester,
                              public IDragHandler,
                              public IClickHandler,
                              public SceneSingleton<TileMapGridRoot> {
    OSTREL_OBJECT(TileMapGridRoot, ColliderHitTester)
public:
    using Judge = std::function<bool(Vec2PosInt)>;

    struct PosArea {
        PosAreaType type = PosAreaType::None;
        /// Of a merge area or a tourist area.
        std::string areaItemID;
    };

    /// The corners of the tourists' birth area, named as they lie before it is turned.
    struct BornArea {
        Vector3 up_right, down_right, down_left, up_left;
    };

    /// Fills the cell layers that never change, and the obstacles, from the map's record. It comes before the start.
    void InitZooMapData();
    const ostrel::ZooMapItemData& ZooMapItemData() const;

    /// What is being dragged now; while there is one, the map scrolls when the pointer nears an edge.
    Ref<TileMapItemReceiver> DragEntity() const { return dragEntity; }
    void SetDragEntity(TileMapItemReceiver* value) { dragEntity = value; }

    // Points and cells: GridRootCells.cpp

    /// Null for a value that is not one layer.
    Ref<TileMap> GetTilemap(TileMapLayer layer) const;
    bool HasTile(TileMapLayer layer, Vec2PosInt pos) const { return static_cast<bool>(GetTile<Tile>(layer, pos)); }
    template <class T>
    Ref<T> GetTile(TileMapLayer layer, Vec2PosInt pos) const {
        const Ref<TileMap> map = GetTilemap(layer);
        return map ? Cast<T>(map->TileAt({pos.x, pos.y})) : nullptr;
    }
    /// The settings' default where there is no tile.
    Ref<BoolValueTile> GetBoolValueTile(TileMapLayer layer, Vec2PosInt pos) const;

    Vec2PosInt CellPosInt(TileMapLayer layer, Vector3 pos) const;
    Vec2PosInt CellPosInt(TileMapLayer layer, Vector2 screenPos) const;
    Vector3 CellCenter(TileMapLayer layer, Vec2PosInt pos) const;
    /// Top, right, bottom, left.
    std::array<Vector3, 4> GetCellVertexs(TileMapLayer layer, Vec2PosInt pos) const;

    // The same, for short, on the grid of the items and on that of the walkers.
    Vec2PosInt EntityCell(Vector3 pos) const { return CellPosInt(TileMapLayer::EntityPutableOverrite, pos); }
    Vector3 EntityCellCenter(Vec2PosInt pos) const { return CellCenter(TileMapLayer::EntityPutableOverrite, pos); }
    Vec2PosInt PathCell(Vector3 pos) const { return CellPosInt(TileMapLayer::MapPathable, pos); }
    Vector3 PathCellCenter(Vec2PosInt pos) const { return CellCenter(TileMapLayer::MapPathable, pos); }
    Vec2PosInt EntityPosIntToPathPosInt(Vec2PosInt pos) const { return PathCell(EntityCellCenter(pos)); }

    /// The nearest point of the map's rectangle, at depth 0.
    Vector3 ClampPos(Vector3 pos) const;
    Vector3 ClampPos(Vector2 screenPos) const { return ClampPos(mapCamera->ScreenToWorld(screenPos)); }
    /// Where the pointer is on the map.
    Vector3 PointerPos() const;
    static int GetStep(Vec2PosInt one, Vec2PosInt two) { return std::abs(one.x - two.x) + std::abs(one.y - two.y); }

    /// Whether the map itself lets an item stand there, whatever is on it now.
    bool GetPutable(Vec2PosInt pos, std::string* mergeAreaItemID = nullptr) const;
    bool GetPutable(Vector3 pos) const { return GetPutable(EntityCell(pos)); }
    bool GetPutable(Vector2 screenPos) const { return GetPutable(mapCamera->ScreenToWorld(screenPos)); }
    /// Whether a walker there stands under the puffs of a cloud: on its ground, on the open path just in front of it
    /// on screen, which the puffs overhang, or just behind it, where they rise over the walker's feet. Such a walker
    /// is drawn behind the cloud.
    bool UnderACloud(Vector3 pos) const;
    /// The same for a walker, on the path grid.
    bool GetPathble(Vec2PosInt pos, std::string* mergeAreaItemID = nullptr) const;
    bool GetPathble(Vector3 pos) const { return GetPathble(PathCell(pos)); }
    bool GetPathble(Vector2 screenPos) const { return GetPathble(mapCamera->ScreenToWorld(screenPos)); }
    /// Whether it is free now: no item, no landing, no fog and no obstacle.
    bool GetOverritePutable(Vec2PosInt pos) const;
    bool GetOverritePathble(Vec2PosInt pos) const;
    bool GetBeFog(Vec2PosInt pos) const;
    bool GetBlocked(Vec2PosInt pos) const;
    bool GetDisplayArea(Vec2PosInt pos) const;
    PosArea GetPosAreaType(Vector3 pos) const;

    /// Whether all four corners of a path cell lie in these cells of the items' grid.
    bool PathInFog(Vec2PosInt pathPosInt, const OrderedSet<Vec2PosInt>& fogs) const;
    bool PathInBlocked(Vec2PosInt pathPosInt, const OrderedSet<Vec2PosInt>& blockeds) const;

    // The ring search: GridRootSearch.cpp

    /// The nearest cell of a merge area, from the ring `range` outward, that is not in `filter` and that the judge
    /// (if any) accepts. Within a ring the order is that of `SortPos`.
    std::optional<Vec2PosInt> NearestPutableTile(Vec2PosInt pos, const List<Vec2PosInt>& filter = {},
                                                 const Judge& judge = {}, int range = 0) const;
    /// By their angle around the origin, from the direction and in the sense that the settings give.
    List<Vec2PosInt> SortPos(Vec2PosInt originPoint, List<Vec2PosInt> rangePosList) const;
    static Vec2PosInt AroundVector3Int(Vec2PosInt center, TileMapAroundBlock tileMapAroundBlock);

    // The tourists' paths, and random points: GridRootNavigation.cpp

    /// The mesh is built in the next frame, from what the scene then holds.
    void ReBuildNav();
    const NavigationMesh& NavMesh() const;
    int NavAreaMask(std::string_view areaName) const;
    /// The gate and every walkable area.
    int WalkAbleAreaMask() const;
    bool IsOnNavArea(Vector3 pos, int areaMask) const;
    /// The name of the walkable area under the point.
    OptionalString GetTouristPathable(Vector3 pos) const;
    bool GetGatePathable(Vector3 pos) const;
    /// Of the path cells from which a walker can step between the two areas, the one nearest to `pos`.
    std::optional<Vec2PosInt> NearestCanSampLinkPathableTile(std::string_view mergeAreaItemID,
                                                             std::string_view touristAreaItemID, Vector3 pos) const;

    /// Anywhere in the map's rectangle, on land or not.
    Vec2PosInt RandomPos(TileMapLayer layer) const;
    /// None until the mesh is built.
    std::optional<Vector3> RandomTouristPos() const;
    Vector3 GetRandomCellInnerPoint(TileMapLayer layer, Vec2PosInt pos) const;
    static Vector3 GetRandomTriangleInnerPoint(Vector3 vertex1, Vector3 vertex2, Vector3 vertex3);
    BornArea GetTouristBornArea() const;
    Vector3 GetRandomTouristBornPos() const;

    // The camera: GridRootCamera.cpp

    /// A pan. What lies on the map and does not move itself passes its drags on to these. A drag begun on a keeper or
    /// a visitor goes on to the item right behind, where one can be dragged.
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    /// Where a drag begins on a keeper or a visitor, the collider of the item that stands right behind them under the
    /// press, if that item can be dragged now; else null. A walker passing in front of an item must not keep the
    /// player from picking it up, while a tap on the walker is still the walker's.
    Ref<Collider> DraggableBehindWalkers(const PointerEvent& event) const;

    /// In real time. It is dropped while another such move runs.
    void CameraMoveTo(Vector3 pos, float duration);
    /// The size may lie outside the range of a pinch.
    void CameraSizeTo(float targetSize);
    /// Whether a point of the map shows well inside the view, clear of the screen's edges, where the menu stands.
    bool InSight(Vector3 world) const;
    /// Also pushes the camera back inside the map.
    void UpdateCameraBounds();
    /// Of the labels that stand in the world, at the present zoom.
    static Vector2 UIScale();

    // Views of the cell layers, painted only under `editorTileDebug`: GridRootDebugViews.cpp

    void SetEntityPutableOverriteTile(Vec2PosInt pos);
    void SetEntityPathableOverriteTile(Vec2PosInt pos);
    void RemoveAllEntityPutableOverriteTile() { entityPutableOverriteTilemap->ClearTiles(); }
    void RemoveAllEntityPathableOverriteTile() { entityPathableOverriteTilemap->ClearTiles(); }
    void RefreshOverriteTile();

    /// Set once the map has started.
    bool initialized = false;
    /// Something is leading the camera, and nothing else may.
    bool lockFocus = false;
    /// Stops zooming and scrolling at the edges.
    bool disableInput = false;
    /// Raised by the world at every tap on the map.
    Event<> OnAnyClick;

    Rect mapBounds;
    Weak<Camera> mapCamera;
    /// Of the interface that stands on the map.
    Weak<HitTester> inputGraphics;
    Weak<SceneObject> entityObjRoot;
    Weak<SceneObject> fogyObjRoot;
    Weak<SceneObject> displayZoneRoot;
    Weak<SceneObject> displayZoneBaseTemplate;
    Weak<SceneObject> displayVirtualEntityTemplate;
    Ref<Tile> displayTile_1, displayTile_2, displayTile_3, displayTile_4;
    std::string mapItemID;

    float orthographicSizeMin = 3;
    float orthographicSizeMax = 10;

    float samplePositionMaxDis = 0;
    List<std::string> walkAbleAreasName;
    std::string gateAreaName = "Gate";
    /// The walkable area that the gate counts as.
    std::string gateBaseAreaName = "Walkable1";

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void FollowLayers();
    void OnTileBeFogRefresh(Vec2PosInt pos, bool fog);
    void OnTileBlockedRefresh(Vec2PosInt pos, bool blocked);
    void _RefreshOverritePutableSum();

    bool ReadFlagTile(TileMapLayer layer, Vec2PosInt pos, std::string* areaItemID) const;
    bool PathBeClose(Vec2PosInt pathPosInt, TileMapLayer layer, const OrderedSet<Vec2PosInt>& blockeds) const;
    const List<Vec2PosInt>& Ring(int range) const;

    NavigationSurface& Surface() const;
    Routine BuildNavNextFrame();

    void UpdateCameraZoom();
    void UpdateEdgeScroll();
    void UpdateInertia();
    Vector3 ClampCamera(Vector3 pos) const;
    void MoveCameraBy(Vector3 step);

    void FollowLayersInDebugViews();
    void RefreshFogPutTile(Vec2PosInt pos, bool fog);
    void RefreshFogPathTile(Vec2PosInt pos, bool fog);
    void RefreshBlockedPathTile(Vec2PosInt pos, bool blocked);

    Weak<Grid> baseGrid;
    Weak<Grid> pathGrid;
    Weak<TileMap> groundBaseTilemap;
    Weak<TileMap> groundBlockedTilemap;
    Weak<TileMap> mergeAreaTilemap;
    Weak<TileMap> displayAreaTilemap;
    Weak<TileMap> touristAreaTilemap;
    Weak<TileMap> mapPathableTilemap;
    Weak<TileMap> entityPutableOverriteTilemap;
    Weak<TileMap> entityPathableOverriteTilemap;
    Weak<TileMap> fogPutableOverriteTilemap;
    Weak<TileMap> fogPathableOverriteTilemap;
    Weak<TileMap> blockedPutableOverriteTilemap;
    Weak<TileMap> blockedPathableOverriteTilemap;
    Ref<Tile> putableNotTile;
    Ref<Tile> pathableNotTile;

    /// Otherwise flag tiles say what the cells allow, and the next three fields are the scene's to give.
    bool useGameDataSetMapData = true;
    int maxStep = 0;
    Rect touristBornBounds;
    Vector3 touristBornBoundsRotate;

    mutable Row<ostrel::ZooMapItemData> zooMapItemData;
    Weak<TileMapItemReceiver> dragEntity;
    /// The item that a drag begun on a walker went to.
    Weak<OstrelTileMapEntity> handedDrag;
    OrderedSet<std::string> pendingDisplayZoneBeFogRefresh;

    Weak<SceneObject> nav;
    NavigationMesh::Triangulation triangulation;

    /// Of the camera's size for each pixel of a pinch.
    float scrollSensitivity_Mobile = 0.2f;
    float scrollSpeed = 20;
    /// The share of a pan's speed that carries on, and what is left of that after a second.
    float inertiaRate = 0.6f;
    float decelerationRate = 0.001f;
    // As shares of the screen.
    float edgeMoveXLeft = 0.2f;
    float edgeMoveXRight = 0.1f;
    float edgeMoveYUp = 0.1f;
    float edgeMoveYDown = 0.1f;
    float edgeMoveSpeed = 2;
    /// How many times faster the map scrolls at the very edge.
    float edgeAcceleratePower = 5;

    /// Of the camera's position. Its corners cross when the view is larger than the map.
    Rect cameraBounds;
    Vector2 lastPos;
    double lastPanTime = 0;
    Vector3 speed;
    bool beginDrag = false;
    bool deceleration = false;
    bool initCameraZoon = false;
};

} // namespace ostrel
