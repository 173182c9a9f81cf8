#pragma once

#include "gamedata/Coordinates.h"
#include "gamedata/DataColumns.h"
#include "gamedata/ItemData.h"

// The map: where things lie, and the rules of each fog area and enclosure (a "display zone" of up to four blocks).

namespace ostrel {

struct PutableArea {
    std::string ItemID;
    List<Vec2PosInt> PutableTiles;
    OSTREL_STRUCT(ItemID, PutableTiles)
};

struct PathableArea {
    std::string ItemID;
    List<Vec2PosInt> PathableTiles;
    OSTREL_STRUCT(ItemID, PathableTiles)
};

/// The cells that join a merge area to the tourists' paths.
struct LinkPathable {
    std::string LinkMergeAreaItemID;
    std::string LinkTouristAreaItemID;
    List<Vec2PosInt> LinkTiles;
    OSTREL_STRUCT(LinkMergeAreaItemID, LinkTouristAreaItemID, LinkTiles)
};

struct ZooInitEntity {
    Vec2PosInt Pos;
    std::string ItemID;
    OSTREL_STRUCT(Pos, ItemID)
};

struct ZooTouristInitHuman {
    Vec3Pos Pos;
    std::string ItemID;
    OSTREL_STRUCT(Pos, ItemID)
};

/// Where a block's animal stands, is fed from, is mended and finds its food.
struct MapDisplayZoneBlockData {
    bool EntityFlipX = false;
    Vec3Pos EntityPos;
    Vec3Pos FeederPos;
    Vec3Pos FixPos;
    Vec3Pos FoodPos;
    OSTREL_STRUCT(EntityFlipX, EntityPos, FeederPos, FixPos, FoodPos)
};

/// Where an enclosure lies.
struct ZooMapDisplayZone : Object {
    OSTREL_OBJECT(ZooMapDisplayZone, Object)

    std::string ItemID;
    Vec3Pos RootPos;
    MapDisplayZoneBlockData MapDisplayZoneBlockOneData;
    MapDisplayZoneBlockData MapDisplayZoneBlockTwoData;
    MapDisplayZoneBlockData MapDisplayZoneBlockThreeData;
    MapDisplayZoneBlockData MapDisplayZoneBlockFourData;
    List<Vec2PosInt> BlockOne;
    List<Vec2PosInt> BlockTwo;
    List<Vec2PosInt> BlockThree;
    List<Vec2PosInt> BlockFour;
    List<Vec3Pos> BlockOneDisplayPoints;
    List<Vec3Pos> BlockTwoDisplayPoints;
    List<Vec3Pos> BlockThreeDisplayPoints;
    List<Vec3Pos> BlockFourDisplayPoints;
};

/// Where a fog area lies.
struct ZooMapFogItemData : ItemRow {
    OSTREL_OBJECT(ZooMapFogItemData, ItemRow)
    ZooMapFogItemData() : Base(ItemType::MapFog) {}

    List<Vec2PosInt> Blocks;
};

struct ZooMapItemData : ItemRow {
    OSTREL_OBJECT(ZooMapItemData, ItemRow)
    ZooMapItemData() : Base(ItemType::Map) {}

    Vec3Pos TouristBornBoundsCenter;
    Vec3Pos TouristBornBoundsSize;
    Vec3Pos TouristBornAreaAngle; // Degrees about each axis.
    int MaxStep = 0;              // The limit of a path search.
    List<PutableArea> PutableAreas;
    List<Row<ZooMapDisplayZone>> DisplayZones;
    List<PathableArea> PathableAreas;
    List<LinkPathable> LinkPathables;
    List<Vec2PosInt> BlockedArea;
    List<Vec2PosInt> PathBlockedArea;
    List<Row<ZooMapFogItemData>> MapFogs;
    List<ZooInitEntity> ZooInitEntitys;
    List<ZooTouristInitHuman> ZooTouristInitHumans;

    /// The display points of all of a zone's blocks, each once, for the caller to choose from. Null for no such zone.
    const List<Vec3Pos>* GetRandomDisplayPoint(std::string_view zoneItemID) const;
    /// False, and `result` empty, for an area without links.
    bool GetLinkAreas(std::string_view areaItemID, List<std::string>& result) const;

private:
    // Filled on first use.
    mutable Dictionary<std::string, List<Vec3Pos>> allDisplayPoints;
    mutable Dictionary<std::string, List<std::string>> linkAreas;
};

/// An item with a number.
struct StringIntData {
    std::string S;
    int I = 0;
    OSTREL_STRUCT(S, I)
};

/// The rules of an enclosure. Unless they say otherwise its columns go by the number of blocks it has been expanded by.
struct ZooMapDisplayZoneItemData : ItemRow {
    OSTREL_OBJECT(ZooMapDisplayZoneItemData, ItemRow)
    ZooMapDisplayZoneItemData() : Base(ItemType::MapZone) {}

    ObjectListDataColumn<std::string> ZoneTemplate;
    ListDataColumn<int> FixTimes;
    ListDataColumn<int> FixGold;
    ListDataColumn<int> FixHealthy;
    ListDataColumn<int> FixEcology;
    int BlockOneTouristAmount = 0;
    int BlockTwoTouristAmount = 0;
    int BlockThreeTouristAmount = 0;
    int BlockFourTouristAmount = 0;
    List<std::string> BlockOneTourist;
    List<std::string> BlockTwoTourist;
    List<std::string> BlockThreeTourist;
    List<std::string> BlockFourTourist;
    List<StringIntData> BlockOneEntitys;
    List<StringIntData> BlockTwoEntitys;
    List<StringIntData> BlockThreeEntitys;
    List<StringIntData> BlockFourEntitys;
    int BlockOneOrderInterval = 0;
    int BlockTwoOrderInterval = 0;
    int BlockThreeOrderInterval = 0;
    int BlockFourOrderInterval = 0;
    std::string FixAnimalTemplate;
    std::string Zone4To5Template;
    std::string Zone4To5Text;
    List<StringIntData> EatEntitys; // What it takes once it is full, and the experience for each.
    List<int> CompleteExpMaxs;
    ListDataColumn<int> CompleteLevelGoldPlus; // By completion level.
    int MissionValue = 1;
    std::string LoopBGM;
};

/// The rules of a fog area.
struct MapFogItemData : ItemRow {
    OSTREL_OBJECT(MapFogItemData, ItemRow)
    MapFogItemData() : Base(ItemType::MapFog) {}

    std::string MapID;
    std::string Template;
    List<int> UnlockMissions;
    bool Default = false; // Open from the start.
    int MissionValue = 0;
    int Order = 0;
};

} // namespace ostrel
