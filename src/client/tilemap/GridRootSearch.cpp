/*
 * Searches outward from a cell, ring by ring, for a free one, a ring being the cells at one
 * Manhattan distance. NearestPutableTile walks the rings, Ring builds one on first use and caches
 * it for the app, and SortPos orders it by the configured first side and turning direction. A ring
 * is cached in that order, so later changes to the settings don't reach rings already built.
 */
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/TileMapGridRoot.h"

namespace ostrel {

namespace {

/// The offsets of each ring in the order in which they are tried.
struct RingCache {
    Dictionary<int, List<Vec2PosInt>> rangeDicCache;
};

// Distance 2 gives 8 cells. With x or y at 0 the four mirrored offsets coincide in pairs, and the
// set drops the repeats.
List<Vec2PosInt> OffsetsAtDistance(int distance) {
    OrderedSet<Vec2PosInt> ring;
    for (int x = 0; x <= distance; ++x) {
        const int y = distance - x;
        ring.AddRange(std::array<Vec2PosInt, 4>{{{x, y}, {x, -y}, {-x, -y}, {-x, y}}});
    }
    return ring.ToList();
}

/// Anticlockwise, from 0 up to a full turn. Whole numbers keep it exactly 0 between vectors that point one way.
double TurnBetween(Vec2PosInt from, Vec2PosInt to) {
    const int64_t cross = int64_t{from.x} * to.y - int64_t{from.y} * to.x;
    const int64_t dot = int64_t{from.x} * to.x + int64_t{from.y} * to.y;
    const double angle = std::atan2(cross, dot);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

} // namespace

Vec2PosInt TileMapGridRoot::AroundVector3Int(Vec2PosInt center, TileMapAroundBlock tileMapAroundBlock) {
    return center + TileMapExtension::OffsetOf(tileMapAroundBlock).value_or(Vec2PosInt::Zero);
}

List<Vec2PosInt> TileMapGridRoot::SortPos(Vec2PosInt originPoint, List<Vec2PosInt> rangePosList) const {
    const TileMapAroundData& order = CustomProjectSetting::Config().tileMapAroundData;
    const std::optional<Vec2PosInt> axis = TileMapExtension::OffsetOf(order.tileMapAroundBlockFirst);
    if (!axis) {
        Log::WarningAt(this, "Invalid TileMapAroundBlock");
        return rangePosList;
    }
    const bool clockwise = order.tileMapAroundDirection == TileMapAroundRotate::Clockwise;
    rangePosList.SortBy([&](Vec2PosInt cell) {
        // Swapping the arguments measures the turn the other way: from (1, 0) to (0, -1) is three
        // quarters of a turn anticlockwise and one quarter clockwise.
        return clockwise ? TurnBetween(cell - originPoint, *axis) : TurnBetween(*axis, cell - originPoint);
    });
    return rangePosList;
}

const List<Vec2PosInt>& TileMapGridRoot::Ring(int range) const {
    List<Vec2PosInt>& ring = App().Get<RingCache>().rangeDicCache[range];
    if (ring.IsEmpty()) {
        ring = SortPos(Vec2PosInt::Zero, OffsetsAtDistance(range));
    }
    return ring;
}

std::optional<Vec2PosInt> TileMapGridRoot::NearestPutableTile(Vec2PosInt pos, const List<Vec2PosInt>& filter,
                                                              const Judge& judge, int range) const {
    const int limit = useGameDataSetMapData ? ZooMapItemData().MaxStep : maxStep;
    // The starting ring is searched even when it lies past the limit: a limit of 3 covers rings 0
    // to 4 from range 0, but just ring 9 from range 9.
    const int lastRing = std::max(range, limit + 1);
    for (int ring = range; ring <= lastRing; ++ring) {
        for (const Vec2PosInt offset : Ring(ring)) {
            const Vec2PosInt candidate = pos + offset;
            if (GetPutable(candidate) && !filter.Contains(candidate) && (!judge || judge(candidate))) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

} // namespace ostrel
