/*
 * Picks a reward package by matching table rows to the player's level, buildings and opened land,
 * then may draw one item from it by weight. Rows are tried against combinations of fits in order
 * of preference, with a looser search by land as the last resort. Null or none means that nothing
 * suitable was found.
 */
#include "client/world/airdrops/AirdropRewards.h"

#include "client/panels/PlayerCharacter.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/LockFogItemModel.h"
#include "client/world/items/BuildTileMapItemModel.h"

namespace ostrel::AirdropRewards {

namespace {

using Offer = Row<AirdropRewardData>;

/// How a row stands to one of its three conditions.
enum Fit { Met, Absent, Unmet };

// At player level 5, a row for 5 is met, one for 0 sets no condition, and one for 3 is unmet: a
// lower level does not count as reached.
Fit LevelFit(const Offer& row) {
    if (row->EcologyLevel == PlayerCharacter::Instance().EcologyLevel()) {
        return Met;
    }
    return row->EcologyLevel <= 0 ? Absent : Unmet;
}

Fit BuildingFit(const Offer& row) {
    const auto isNamed = [&](const Ref<BuildTileMapItemModel>& building) { return building->ItemID() == row->BuildID; };
    if (BagManager::Instance().BuildTileMapItemModels()->Items().Any(isNamed)) {
        return Met;
    }
    return row->BuildID.empty() ? Absent : Unmet;
}

// Fog that is still locked gives null, so a named land counts as met only after it has been
// opened.
Ref<LockFogItemModel> OpenedLandOf(const Offer& row) {
    return GameStateManager::Instance().LockFogItemModels()->Items().FirstWhere(
        [&](const Ref<LockFogItemModel>& fog) { return fog->ItemID() == row->UnlockMapID && fog->Unlock(); });
}

Fit LandFit(const Offer& row) {
    if (OpenedLandOf(row)) {
        return Met;
    }
    return row->UnlockMapID.empty() ? Absent : Unmet;
}

Offer BestOffer() {
    // For the level, the building and the land, from the closest fit to the loosest.
    constexpr std::array<Fit, 3> preferences[] = {{Met, Met, Met},       {Met, Met, Absent}, {Met, Absent, Met},
                                                  {Met, Absent, Absent}, {Absent, Met, Met}, {Absent, Met, Absent}};
    const List<Offer>& rows = GameDataSet::Instance().airdropRewardList;
    // The order of combinations outranks the order of rows: a later row with a closer fit beats an
    // earlier, looser one. Within one combination the first row wins.
    for (const std::array<Fit, 3>& wanted : preferences) {
        const auto fits = [&](const Offer& row) {
            return std::array{LevelFit(row), BuildingFit(row), LandFit(row)} == wanted;
        };
        if (const Offer row = rows.FirstWhere(fits)) {
            return row;
        }
    }

    // Here a level below the player's is accepted too, unlike in `LevelFit`. Every row kept has
    // opened land, so the sort can dereference `OpenedLandOf`.
    List<Offer> byLand = rows.Where([](const Offer& row) { return LandFit(row) == Met; });
    byLand.SortBy([](const Offer& row) { return OpenedLandOf(row)->NestData()->Order; });
    return byLand.FirstWhere([](const Offer& row) {
        return row->EcologyLevel <= PlayerCharacter::Instance().EcologyLevel() && row->BuildID.empty();
    });
}

// Weights need not add up to 1. With weights 1 and 3 the total is 4; a draw of 0.5 gives 2, which
// is above the first sum of 1 but within the second of 4, so the second entry is chosen. An empty
// list gives none.
OptionalString DrawByWeight(const List<FloatReward>& entries) {
    float total = 0;
    for (const FloatReward& entry : entries) {
        total += entry.Value;
    }
    const float drawn = static_cast<float>(App().Rng().NextDouble()) * total;
    float sum = 0;
    for (const FloatReward& entry : entries) {
        sum += entry.Value;
        if (drawn <= sum) {
            return entry.RewardID;
        }
    }
    return std::nullopt;
}

} // namespace

Row<RewardPackageItemData> ChoosePackage() {
    const Offer row = BestOffer();
    return row ? GameDataSet::Instance().GetRewardPackageItemData(row->RewardPackageID) : nullptr;
}

OptionalString DrawItem(const RewardPackageItemData& package) {
    if (package.WeightRewards.IsEmpty()) {
        return std::nullopt;
    }
    const WorldLvReward& entry = package.WeightRewards.First();
    const BagManager& bag = BagManager::Instance();
    const int level = entry.LineType == RewardLineType::Main ? bag.GetMainWorldLineLv() : bag.GetFeederWroldLineLv();
    const auto weights = GameDataSet::Instance().GetWeightRewardPackage(entry.KeyAt(level));
    // The drawn amount acts as a chance here: zero or less means no item, and its size is not used
    // further.
    if (!weights || App().Rng().Range(entry.Min, entry.Max) <= 0) {
        return std::nullopt;
    }
    const OptionalString itemID = DrawByWeight(weights->RewardKey);
    return itemID && GameDataSet::Instance().GetItem(*itemID) ? itemID : std::nullopt;
}

} // namespace ostrel::AirdropRewards
