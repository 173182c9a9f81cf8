#include "gamedata/Coordinates.h"

#include "engine/core/Dictionary.h"
#include "engine/core/Format.h"

namespace ostrel {

std::string Vec2PosInt::ToString() const {
    return Format("{{\"x\":{0},\"y\":{1}}}", x, y);
}

List<Vec2PosInt> Vec2PosIntEx::Around4PosInt(Vec2PosInt center) {
    return {center + Vec2PosInt::Up, center + Vec2PosInt::Right, center + Vec2PosInt::Left, center + Vec2PosInt::Down};
}

size_t Vec3Pos::Hash() const {
    return (HashOf(x) * 31 + HashOf(y)) * 31 + HashOf(z);
}

std::string Vec3Pos::ToString() const {
    return Format("{{\"x\":{0},\"y\":{1},\"z\":{2}}}", x, y, z);
}

} // namespace ostrel
