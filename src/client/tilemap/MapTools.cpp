/*
 * Lists the fields of the map layout markers that reflection can see; a field added to one of
 * these classes has to be named in its list as well to be seen.
 */
#include "client/tilemap/MapTools.h"

#include "engine/core/Reflect.h"
#include "engine/render/TileMap.h"
#include "engine/ui/Image.h"

namespace ostrel {

OSTREL_REFLECT(ScanMapTilemapGrid) {
    OSTREL_FIELDS(putLocksTilemap);
}

OSTREL_REFLECT(ScanDisplayZone) {
    OSTREL_FIELDS(Root, ScanDisplayZoneBlockDataOne, ScanDisplayZoneBlockDataTwo, ScanDisplayZoneBlockDataThree,
                  ScanDisplayZoneBlockDataFour, BlockOneViewPoints, BlockTwoViewPoints, BlockThreeViewPoints,
                  BlockFourViewPoints);
}

OSTREL_REFLECT(SplitMap) {
    OSTREL_FIELDS(imageList);
}

} // namespace ostrel
