#pragma once

#include "engine/scene/SceneObject.h"

// Markers for laying out a map by hand in a scene. They only hold what was placed, and do nothing in the game.

namespace ostrel {

class Image;
class TileMap;

/// The tile map from which closed cells are read.
class ScanMapTilemapGrid final : public Component {
    OSTREL_OBJECT(ScanMapTilemapGrid, Component)
public:
    Weak<TileMap> putLocksTilemap;
};

/// Where a block's animal, feeder, mender and food go.
struct ScanDisplayZoneBlockData {
    bool EntityFlipX = false;
    Weak<SceneObject> EntityTransform;
    Weak<SceneObject> FeederTransform;
    Weak<SceneObject> FixTransform;
    Weak<SceneObject> FoodTransform;
    OSTREL_STRUCT(EntityFlipX, EntityTransform, FeederTransform, FixTransform, FoodTransform)
};

/// One enclosure: its blocks, and where visitors stop to look at each.
class ScanDisplayZone final : public Component {
    OSTREL_OBJECT(ScanDisplayZone, Component)
public:
    Weak<SceneObject> Root;
    ScanDisplayZoneBlockData ScanDisplayZoneBlockDataOne;
    ScanDisplayZoneBlockData ScanDisplayZoneBlockDataTwo;
    ScanDisplayZoneBlockData ScanDisplayZoneBlockDataThree;
    ScanDisplayZoneBlockData ScanDisplayZoneBlockDataFour;
    List<Weak<SceneObject>> BlockOneViewPoints;
    List<Weak<SceneObject>> BlockTwoViewPoints;
    List<Weak<SceneObject>> BlockThreeViewPoints;
    List<Weak<SceneObject>> BlockFourViewPoints;
};

/// The pictures into which a large map is cut.
class SplitMap final : public Component {
    OSTREL_OBJECT(SplitMap, Component)
public:
    List<Weak<Image>> imageList;
};

} // namespace ostrel
