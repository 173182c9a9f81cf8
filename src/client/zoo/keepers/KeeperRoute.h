#pragma once

#include "engine/core/List.h"
#include "engine/core/Vector.h"

#include <optional>

namespace ostrel {

struct TansmitData;

/// Plans a keeper's way over the whole map: cell by cell in merge areas, and freely on the tourists' paths.
namespace KeeperRoute {

using Points = List<Vector3>;

/// None when there is no way, and empty when the target's own area is walled off. With `judgeFill`, a way within a
/// merge area ends on the free cell nearest to the target.
std::optional<Points> Plan(Vector3 start, Vector3 target, bool judgeFill);

/// Where a keeper who skips the middle of this way shows again; none when it is short enough to walk.
std::optional<Vector3> TransmitPoint(const Points& path, const TansmitData& settings);

} // namespace KeeperRoute

} // namespace ostrel
