// Three of a kind become one of the next level, and five become two.

#include "server/rules/LocalServerService.h"

namespace ostrel {

namespace {

// Turns a set of map items into fewer items of a higher level. MergeEntity finds the kind and its
// possible results, works out from the number of items how many are made and how many stay, and
// checks everything before it changes the map. Then it removes the consumed items, places the
// drawn results, and moves the staying items to new cells. MergeCounts carries the numbers of one
// merge from CountsFor through the checks, the placing and the mission events.
struct MergeCounts {
    int results = 0;
    int leftOver = 0;
    int threeMerges = 0;
    int fiveMerges = 0;
};

MergeCounts CountsFor(int itemCount) {
    // A group that leaves something over counts for no mission.
    static constexpr std::array<MergeCounts, 10> belowTen = {{
        {0, 0, 0, 0},
        {0, 1, 0, 0},
        {0, 2, 0, 0},
        {1, 0, 1, 0},
        {1, 1, 0, 0},
        {2, 0, 0, 1},
        {2, 0, 2, 0},
        {2, 1, 0, 0},
        {2, 2, 0, 0},
        {3, 0, 3, 0},
    }};
    // The table is indexed by the number of items modulo ten; the whole tens are added below.
    MergeCounts counts = belowTen[itemCount % 10];
    // Each ten is two merges of five, with two results each. For 23 items, row 3 gives 1 result
    // and 1 merge of three, and fives is 4, which makes 9 results in all.
    const int fives = itemCount / 10 * 2;
    counts.fiveMerges += fives;
    counts.results += fives * 2;
    return counts;
}

} // namespace

/// What a merge can make, each with the total of the weights up to and including its own.
struct LocalServerService::MergeOdds {
    // Weights of 30 and 70 are stored as 30 and 100, so a draw of 50 passes over the first and
    // takes the second.
    void Add(Row<TileMapItemData> row, int weight) {
        total += weight;
        results.Add({total, std::move(row)});
    }

    const TileMapItemData& Draw(Random& generator) const {
        const int drawn = generator.Range(0, total);
        return *results.FirstWhere([&](const auto& result) { return result.first >= drawn; }).second;
    }

    List<std::pair<int, Row<TileMapItemData>>> results;
    int total = 0;
};

void LocalServerService::MergeEntity(IdSet consume, IdSet remain, CellSet emptyPos) {
    // Declared outside the attempt because the reply carries it. It stays empty when a requirement
    // fails.
    const IdSet creat;
    const InventoryResult result = Attempt([&] {
        const MergeOdds odds = RequireMergeOdds(RequireMergeKind(consume));
        List<Ref<TileMapItem>> staying;
        for (const int64_t id : remain) {
            Require(!consume->Contains(id));
            staying.Add(Require(inventory->GetTileMapItem(id)));
        }
        const MergeCounts counts = CountsFor(consume->Count() + remain->Count());
        // For 4 items, one must stay and 2 cells are needed. Totals of 1 or 2 always fail:
        // leftOver then equals the total, while at least one item is in consume and so not
        // staying.
        Require(staying.Count() == counts.leftOver && emptyPos->Count() >= counts.leftOver + counts.results);
        for (const int64_t id : consume) {
            // RequireMergeKind has already found each of these items, so the lookup can be
            // dereferenced.
            Require(CanCancelDisplay(*inventory->GetTileMapItem(id)) && !IsInvolvedInWork(id));
        }

        // Displays are cancelled for the whole group first, while all its records are still in the
        // inventory.
        for (const int64_t id : consume) {
            TryEntityCancelDisplay(*inventory->GetTileMapItem(id));
        }
        for (const int64_t id : consume) {
            LocalRemoveEntity(id);
        }
        RefreshDisplayEntityPost();
        for (int i = 0; i < counts.results; ++i) {
            AddMergeResult(odds.Draw(random), emptyPos->TakeFirst(), creat);
        }
        for (const Ref<TileMapItem>& item : staying) {
            item->SetTilePos(emptyPos->TakeFirst());
        }
        PostEvent(KPIType::Completed3to1, counts.threeMerges);
        PostEvent(KPIType::Completed5to2, counts.fiveMerges);
        Tell(&RulesHooks::analytics, &IRulesAnalytics::SaveMergeAction, counts.threeMerges, counts.fiveMerges);
        PublishAll();
    });
    clientService->RaiseReplyMergeEntityEvent(consume, remain, emptyPos, creat, result);
}

/// The first item that is no wildcard decides. That the others are of its kind is the client's to see to.
std::string LocalServerService::RequireMergeKind(const IdSet& consume) const {
    Require(!consume->IsEmpty());
    std::string kind;
    for (const int64_t id : consume) {
        // The loop goes on after the kind is known, because every consumed item has to exist.
        const Ref<TileMapItem> item = Require(inventory->GetTileMapItem(id));
        if (kind.empty() && item->ItemID() != Config::SuperEntity) {
            kind = item->ItemID();
        }
    }
    // A group of nothing but wildcards has no kind and fails here.
    RequireRow(!kind.empty());
    return kind;
}

LocalServerService::MergeOdds LocalServerService::RequireMergeOdds(const std::string& itemID) const {
    const Row<TileMapItemData> row = RequireRow(gameData->GetTileMapItemData(itemID));
    MergeOdds odds;
    if (const auto* weights =
            gameData->GetEcologyCropMergeWeights(player->EcologyTreeState()->EcologyLevel(), itemID)) {
        for (const auto& [resultID, weight] : *weights) {
            // Draw accepts a running total equal to the number drawn, so a leading entry of weight
            // 0 would win on a draw of 0.
            if (weight > 0) {
                odds.Add(RequireRow(gameData->GetTileMapItemData(resultID)), weight);
            }
        }
    }
    // Also reached when the weights exist but none is above 0. Without a row for MergeItemID the
    // merge fails here, before anything is consumed.
    if (odds.results.IsEmpty()) {
        odds.Add(RequireRow(gameData->GetTileMapItemData(row->MergeItemID)), 0);
    }
    return odds;
}

void LocalServerService::AddMergeResult(const TileMapItemData& row, Vec2PosInt pos, const IdSet& creat) {
    // The gains belong to the placed item: if AddEntity yields nothing, no ecology, gold or health
    // is added and no ID is reported.
    if (const Ref<TileMapItem> made = AddEntity(row.ItemID, pos, false, TileCreateType::Merge)) {
        AddEcologyValue(row.MergeGetEcology);
        AddGold(row.GoldValue, Reason::In_Merge);
        AddHealthyValue(row.HeathyValue, Reason::In_Merge);
        creat->Add(made->InstanceID());
    }
}

} // namespace ostrel
