/*
 * Works out which items merge together and what the merge yields. A flood over the neighbour lists
 * gathers the group, MergeResult splits it into items used up and items left, and
 * FindMaxAroundSame reuses the flood to find the largest linked group of one item. No item is
 * changed here: MergeResult returns instance IDs and counts, and at the end of a drag it also
 * reports the merge to analytics.
 */
#include "client/tilemap/OstrelTileMapEntityData.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/items/TileMapItemModel.h"
#include "gamedata/Config.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel::TileMapEntityControllerEx {

namespace {

/// Every ten items make four, and the rest go by these tables.
constexpr int batchSize = 10;
constexpr int resultsPerBatch = 4;
constexpr std::array<int, batchSize> extraResults = {0, 0, 0, 1, 1, 2, 2, 2, 2, 3};
constexpr std::array<int, batchSize> leftOver = {0, 1, 2, 0, 1, 0, 0, 1, 2, 0};
constexpr int bonusMergeSize = 5;

bool IsWildcard(const Ref<IEntityData>& entity) {
    return entity->ItemID() == Config::SuperEntity;
}

/// Depth first, which decides who is left over from a merge.
template <class Test>
void Flood(const IEntityData& from, EntitySet& found, const EntitySet& findFilter, const Test& joins) {
    for (const Weak<IEntityData>& neighbour : from.AroundIEntityData()) {
        // Add fails for an entity already found, which ends the recursion on loops. One in
        // findFilter is still found, but the flood doesn't go on through it.
        if (neighbour && joins(*neighbour) && found.Add(neighbour) && !findFilter.Contains(neighbour)) {
            Flood(*neighbour, found, findFilter, joins);
        }
    }
}

void ReportMerge(const IEntityData& target, int count, bool withWildcard) {
    if (target.ItemID() == Config::SuperEntity) {
        return;
    }
    if (const Row<TileMapItemData> row = GameDataSet::Instance().GetTileMapItemData(target.ItemID())) {
        // 13 items report 1 and 2, 10 items report 0 and 2.
        const int threes = count % bonusMergeSize == 0 ? 0 : 1;
        OstrelAnalyticsManager::Instance()->Merge(threes, count / bonusMergeSize, withWildcard, row->MergeItemID);
    }
}

} // namespace

void FindAllAroundCanMergeEx(const IEntityData& targetEntity, std::string_view canMergeID, EntitySet& found,
                             const EntitySet& findFilter) {
    Flood(targetEntity, found, findFilter, [&](const IEntityData& entity) {
        return entity.IsMovable() && BagManager::Instance().CanMerge(entity.ItemID(), canMergeID);
    });
}

void FindAllAroundSame(const IEntityData& targetEntity, EntitySet& found, const EntitySet& findFilter) {
    Flood(targetEntity, found, findFilter,
          [&](const IEntityData& entity) { return entity.ItemID() == targetEntity.ItemID(); });
}

MergeOutcome MergeResult(IEntityData& dragEntity, IEntityData& targetEntity, const Callback<bool(int64_t)>& filter,
                         bool isDragEnd) {
    // Both are in from the start, so they count without the CanMerge test, and the flood doesn't
    // spread through the dragged item's neighbours.
    EntitySet found{&targetEntity, &dragEntity};
    FindAllAroundCanMergeEx(targetEntity, targetEntity.ItemID(), found);
    List<Ref<IEntityData>> group = found.ToList();
    // Wildcards go last, so they are the first to be left over.
    group.SortBy(IsWildcard);
    const List<Ref<IEntityData>> members =
        group.Where([&](const Ref<IEntityData>& entity) { return !filter || filter(entity->InstanceID()); });

    MergeOutcome outcome;
    outcome.totalCount = members.Count();
    const int rest = outcome.totalCount % batchSize;
    // 17 items give 4 + 2 = 6 results; leftOver[7] is 1, so the first 16 are used up and the last
    // remains. With 1 or 2 items nothing results and nothing is used up.
    outcome.results = outcome.totalCount / batchSize * resultsPerBatch + extraResults[rest];
    for (const Ref<IEntityData>& member : members) {
        const bool isUsed = outcome.consume.Count() < outcome.totalCount - leftOver[rest];
        (isUsed ? outcome.consume : outcome.remain).Add(member->InstanceID());
    }
    if (isDragEnd && outcome.results > 0) {
        ReportMerge(targetEntity, outcome.totalCount, group.Any(IsWildcard));
    }
    return outcome;
}

EntitySet FindMaxAroundSame(std::string_view targetItemID, bool skipBefog, bool skipBlocked) {
    Ref<OstrelTileMapEntityData> best;
    for (const auto& [instanceID, item] : *BagManager::Instance().TileMapItemModels()) {
        const Ref<OstrelTileMapEntityData>& entity = item->EntityData();
        if (!entity || entity->ItemID() != targetItemID || !entity->LinkSame()) {
            continue;
        }
        // The flags bar an item from being the start, but fogged or blocked ones of the same ID
        // can still join the group that is flooded from it.
        const bool skipped = (skipBefog && entity->BeFog()) || (skipBlocked && entity->Blocked());
        if (!skipped && (!best || entity->LinkSameCount() > best->LinkSameCount())) {
            best = entity;
        }
    }
    EntitySet group;
    if (best) {
        FindAllAroundSame(*best, group);
    }
    return group;
}

std::optional<Vec2PosInt> MaxAroundSameCenter(std::string_view targetItemID) {
    const EntitySet group = FindMaxAroundSame(targetItemID, true, true);
    if (group.IsEmpty()) {
        return std::nullopt;
    }
    Vector3 sum;
    for (const Ref<IEntityData>& member : group) {
        // Resting places are averaged, so a figure that is leaning or being dragged doesn't shift
        // the centre.
        sum += member->MemoryPos();
    }
    return TileMapGridRoot::Instance()->EntityCell(sum / static_cast<float>(group.Count()));
}

} // namespace ostrel::TileMapEntityControllerEx
