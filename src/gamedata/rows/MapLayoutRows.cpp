/*
 * Registers the fields of the map's layout and of the rules for its zones and fog areas, and
 * answers two lookups on the layout. Each lookup builds an index from the registered lists when
 * first called and reuses it afterwards, so the lists must be complete before that call: later
 * changes to them do not show.
 */
#include "gamedata/rows/MapLayoutRows.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(ZooMapDisplayZone) {
    OSTREL_FIELDS(ItemID, RootPos, MapDisplayZoneBlockOneData, MapDisplayZoneBlockTwoData, MapDisplayZoneBlockThreeData,
                  MapDisplayZoneBlockFourData, BlockOne, BlockTwo, BlockThree, BlockFour, BlockOneDisplayPoints,
                  BlockTwoDisplayPoints, BlockThreeDisplayPoints, BlockFourDisplayPoints);
}

OSTREL_REFLECT(ZooMapFogItemData) {
    OSTREL_FIELDS(Blocks);
}

OSTREL_REFLECT(ZooMapItemData) {
    OSTREL_FIELDS(TouristBornBoundsCenter, TouristBornBoundsSize, TouristBornAreaAngle, MaxStep, PutableAreas,
                  DisplayZones, PathableAreas, LinkPathables, BlockedArea, PathBlockedArea, MapFogs, ZooInitEntitys,
                  ZooTouristInitHumans);
}

OSTREL_REFLECT(ZooMapDisplayZoneItemData) {
    OSTREL_FIELDS(ZoneTemplate, FixTimes, FixGold, FixHealthy, FixEcology, BlockOneTouristAmount, BlockTwoTouristAmount,
                  BlockThreeTouristAmount, BlockFourTouristAmount, BlockOneTourist, BlockTwoTourist, BlockThreeTourist,
                  BlockFourTourist, BlockOneEntitys, BlockTwoEntitys, BlockThreeEntitys, BlockFourEntitys,
                  BlockOneOrderInterval, BlockTwoOrderInterval, BlockThreeOrderInterval, BlockFourOrderInterval,
                  FixAnimalTemplate, Zone4To5Template, Zone4To5Text, EatEntitys, CompleteExpMaxs, CompleteLevelGoldPlus,
                  MissionValue, LoopBGM);
}

OSTREL_REFLECT(MapFogItemData) {
    OSTREL_FIELDS(MapID, Template, UnlockMissions, Default, MissionValue, Order);
}

// Nothing is picked at random here: the caller gets the whole list. The pointer leads into
// `allDisplayPoints`, so it must not outlive this map row.
const List<Vec3Pos>* ZooMapItemData::GetRandomDisplayPoint(std::string_view zoneItemID) const {
    if (allDisplayPoints.IsEmpty()) {
        for (const Row<ZooMapDisplayZone>& zone : DisplayZones) {
            // The set drops points that blocks share: with A and B in block one and B and C in
            // block two, the zone ends up with three points.
            OrderedSet<Vec3Pos> points(zone->BlockOneDisplayPoints);
            points.AddRange(zone->BlockTwoDisplayPoints);
            points.AddRange(zone->BlockThreeDisplayPoints);
            points.AddRange(zone->BlockFourDisplayPoints);
            allDisplayPoints.Add(zone->ItemID, points.ToList());
        }
    }
    return allDisplayPoints.Find(zoneItemID);
}

// Replaces whatever `result` held with a copy of the indexed list, so the caller may change it
// freely.
bool ZooMapItemData::GetLinkAreas(std::string_view areaItemID, List<std::string>& result) const {
    if (linkAreas.IsEmpty()) {
        for (const LinkPathable& link : LinkPathables) {
            // Each link is entered in both directions, so either end finds the other: a link of M
            // with T gives T for M and M for T. A pair linked twice is listed twice.
            linkAreas[link.LinkMergeAreaItemID].Add(link.LinkTouristAreaItemID);
            linkAreas[link.LinkTouristAreaItemID].Add(link.LinkMergeAreaItemID);
        }
    }
    result = linkAreas.Get(areaItemID);
    return !result.IsEmpty();
}

} // namespace ostrel
