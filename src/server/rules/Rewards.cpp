// Rolling reward packages, handing rewards out, the pools that wait on map items, and the shopping box.

#include "server/rules/LocalServerService.h"

namespace ostrel {

// Rolls the four kinds of entry in turn and lists what was won in the reply. Without `addToData`
// this is a pure roll and the caller has to hand the rewards out. An ID that the game data does
// not know is left out of the reply as well.
Ref<RewardReplyMessage> LocalServerService::AddRewardPackage(const RewardPackageItemData& package, bool addToData,
                                                             Reason reason) {
    const auto reply = New<RewardReplyMessage>();
    const auto winOne = [&](const std::string& itemID) {
        if (const Row<IItemData> item = gameData->GetItem(itemID)) {
            reply->Rewards.Add({*item, 1});
            if (addToData) {
                AddItem(*item, reason);
            }
        }
    };
    const auto winSome = [&](const std::string& itemID, int min, int max) {
        if (const Row<IItemData> item = gameData->GetItem(itemID)) {
            const int amount = random.Range(min, max);
            reply->Rewards.Add({*item, amount});
            if (addToData) {
                AddItem(*item, amount, Reason::None);
            }
        }
    };

    for (const WorldLvReward& entry : package.WeightRewards) {
        const auto choices = gameData->GetWeightRewardPackage(GetWeightRewardID(entry));
        // A missing choice table gives zero draws, so `choices` is not dereferenced. Drawing takes
        // nothing out of the table, and the same reward can be won several times.
        for (int draws = choices ? random.Range(entry.Min, entry.Max) : 0; draws > 0; --draws) {
            // A negative index means that nothing was drawn, and the draw is spent without a
            // reward.
            if (const int drawn = DrawWeighted(random, choices->RewardKey, &FloatReward::Value); drawn >= 0) {
                winOne(choices->RewardKey[drawn].RewardID);
            }
        }
    }
    for (const RangeReward& entry : package.RangeRewards) {
        winSome(entry.RewardID, entry.Min, entry.Max);
    }
    for (const FloatReward& entry : package.RatioRewards) {
        // Rolled separately for each entry, unlike the weighted draw, which picks one of many:
        // with two entries at 0.5, both, one or neither may be won.
        if (random.NextDouble() <= entry.Value) {
            winOne(entry.RewardID);
        }
    }
    for (const WorldLvReward& entry : package.WordlRewards) {
        if (const auto item = gameData->GetWorldRewardIDToStr(GetWeightRewardID(entry))) {
            winSome(item->RewardKey, entry.Min, entry.Max);
        }
    }
    return reply;
}

// Null means an empty or unknown ID; a known package that won nothing still gives a reply, with an
// empty list.
Ref<RewardReplyMessage> LocalServerService::AddRewardPackage(const std::string& itemID, bool addToData) {
    const Row<RewardPackageItemData> package = itemID.empty() ? nullptr : gameData->GetRewardPackageItemData(itemID);
    return package ? AddRewardPackage(*package, addToData, Reason::None) : nullptr;
}

// Picks the entry's key by the player's level on the line it names; a line type outside the cases
// falls back to level 0.
int64_t LocalServerService::GetWeightRewardID(const WorldLvReward& entry) const {
    switch (entry.LineType) {
    case RewardLineType::Main:
        return entry.KeyAt(inventory->GetMainWorldLineLv());
    case RewardLineType::Feeder:
        return entry.KeyAt(inventory->GetFeederWorldLineLv());
    case RewardLineType::Food:
        return entry.KeyAt(state->GetFoodWorldLineLv());
    }
    return entry.KeyAt(0);
}

List<Reward> LocalServerService::RollPackage(const std::string& packageID) {
    if (const Ref<RewardReplyMessage> rolled = AddRewardPackage(packageID, false)) {
        return rolled->Rewards;
    }
    logger.Warn("There is no reward package \"{0}\"", packageID);
    return {};
}

List<Reward> LocalServerService::RollAmounts(const List<RandomAmountReward>& rewards) {
    List<Reward> rolled;
    for (const RandomAmountReward& reward : rewards) {
        // The upper bound of Range is exclusive, so one is added to make AmountMax reachable: 2 to
        // 4 becomes Range(2, 5), which gives 2, 3 or 4.
        rolled.Add({reward, random.Range(reward.AmountMin, AddCapped(reward.AmountMax, 1))});
    }
    return rolled;
}

// `reply` is declared outside the attempt because the event is raised on failure too; it is still
// null if the attempt stopped before filling it.
void LocalServerService::GetRewardPackage(Ref<RequestRewardMessage> request) {
    Ref<RewardReplyMessage> reply;
    const InventoryResult result = Attempt([&] {
        RequireRow(!request->ItemID.empty());
        // Here the ID names a map item rather than a package, so it is placed directly and the
        // reply is built by hand.
        if (request->Type == RewardReplyType::AirdropDesign) {
            Require(AddEntity(request->ItemID, request->Pos));
            reply = New<RewardReplyMessage>();
            reply->Rewards.Add({ItemType::TileMapItem, request->ItemID, 1});
        } else {
            reply = Require(AddRewardPackage(request->ItemID, true));
        }
        if (request->Type == RewardReplyType::Airdrop || request->Type == RewardReplyType::AirdropDesign) {
            PostEvent(KPIType::AirDropCount, 1);
        }
        PublishAll();
    });
    clientService->RaiseReplyGetRewardPackageEvent(result, request, reply);
}

// To be called before HandOut, which takes a cell for each map item unit without checking that one
// is left. Three units of a map item and 500 of something else need 3 cells.
void LocalServerService::RequireCellsFor(const List<Reward>& rewards, const CellSet& emptyPos) {
    int64_t needed = 0;
    for (const Reward& reward : rewards) {
        // A negative amount counts as zero, so it cannot offset the cells that other rewards need.
        needed += reward.ItemType == ItemType::TileMapItem ? std::max(reward.Amount, 0) : 0;
    }
    Require(needed <= emptyPos->Count());
}

void LocalServerService::HandOut(const List<Reward>& rewards, const CellSet& emptyPos, Reason reason, int ecologyEach) {
    for (const Reward& reward : rewards) {
        if (reward.ItemType != ItemType::TileMapItem) {
            AddItem(reward, reward.Amount, reason);
            continue;
        }
        for (int unit = 0; unit < reward.Amount; ++unit) {
            // The cell is used up even when nothing could be placed, but ecology is credited only
            // for a placed unit.
            if (AddEntity(reward.ItemID, emptyPos->TakeFirst())) {
                AddEcologyValue(ecologyEach);
            }
        }
    }
}

namespace {

Ref<PoolReawrd> NewPoolReward(int64_t instanceID, const Reward& reward) {
    const auto record = New<PoolReawrd>();
    record->SetInstanceID(instanceID);
    record->SetRewardType(reward.ItemType);
    record->SetReawardID(reward.ItemID);
    record->SetAmount(reward.Amount);
    return record;
}

Reward RewardOf(const PoolReawrd& record) {
    return {record.RewardType(), record.ReawardID(), record.Amount()};
}

} // namespace

// Stores each reward as a record under its own ID and returns the pool text with those IDs
// appended. The text holds only IDs, so the caller has to keep it to find the rewards again.
std::string LocalServerService::AddPoolRewards(std::string pool, const List<Reward>& rewards) {
    for (const Reward& reward : rewards) {
        const int64_t id = GetRandomInstanceID(inventory->PoolReawrds());
        inventory->PoolReawrds().Add(id, NewPoolReward(id, reward));
        pool = AppendLong(id, pool);
    }
    return pool;
}

// Pays from the front and stops at the first reward that does not fit, returning the IDs still
// owed. With 2 free cells and a pool of 11 (no map item), 12 (3 map items) and 13, it pays 11,
// leaves 12 with an amount of 1, and returns 12 and 13.
List<int64_t> LocalServerService::AddRewardPoolRewards(const CellSet& emptyPos, const std::string& combineLong,
                                                       bool addEcology) {
    List<int64_t> pending = SplitLong(combineLong);
    List<int64_t> paid;
    while (!pending.IsEmpty()) {
        const Ref<PoolReawrd> reward = inventory->PoolReawrds().Get(pending.First());
        if (!reward) {
            // A missing record is then treated as paid, so it cannot hold up the rewards behind
            // it.
            logger.Warn("The pooled reward {0} is missing", pending.First());
        } else if (!PayPoolReward(*reward, emptyPos, addEcology)) {
            break;
        }
        paid.Add(pending.TakeFirst());
    }
    // Only now: paying can push the inventory, whose item still lists all of them.
    for (const int64_t id : paid) {
        inventory->PoolReawrds().Remove(id);
    }
    return pending;
}

// Returns whether the reward is paid in full. A part payment stays in the record's amount, so the
// next call goes on from there.
bool LocalServerService::PayPoolReward(PoolReawrd& reward, const CellSet& emptyPos, bool addEcology) {
    if (reward.RewardType() != ItemType::TileMapItem) {
        GrantRewards({RewardOf(reward)}, Reason::In_Box);
        return true;
    }
    while (reward.Amount() > 0 && !emptyPos->IsEmpty()) {
        // Lowered before the unit is placed, so an inventory pushed while paying does not still
        // count that unit as owed.
        reward.SetAmount(reward.Amount() - 1);
        if (AddEntity(reward.ReawardID(), emptyPos->TakeFirst()) && addEcology) {
            AddEcologyValue(gameData->GetTileMapItemData(reward.ReawardID())->MergeGetEcology);
        }
    }
    return reward.Amount() <= 0;
}

void LocalServerService::AddDailyMissionShoppingBoxReward(Ref<PoolReawrd> reward) {
    // The box gives out one slot for each free cell, so every map item needs a slot of its own.
    Reward perSlot = RewardOf(*reward);
    // The exchange yields the old amount and leaves 1 behind: 3 of a map item become three slots
    // of 1, while 500 of another type stay one slot of 500.
    const int slots = perSlot.ItemType == ItemType::TileMapItem ? std::exchange(perSlot.Amount, 1) : 1;
    auto& box = state->DailyMissionShoppingBox();
    for (int i = 0; i < slots; ++i) {
        // The count serves as the next key, so a box with keys 0 and 1 goes on at 2. This relies
        // on keys that run from 0 without gaps. Slots split from one reward share its instance ID.
        box.Add(box.Count(), NewPoolReward(reward->InstanceID(), perSlot));
    }
    Publish({Doc::State});
}

void LocalServerService::SaveShoppingBoxPosition(Vec2PosInt position) {
    // The one position lives under key 0. TryAdd creates it the first time, so At finds a record
    // on every call.
    state->ShoppingBoxPosition().TryAdd(0, New<ShoppingBoxPosition>());
    state->ShoppingBoxPosition().At(0)->SetPosition(position);
    Publish({Doc::State});
}

// Pairs rewards and cells one to one, so an empty list or unequal counts end the call before
// anything is granted or published.
void LocalServerService::ShoppingBoxReward(const List<Ref<PoolReawrd>>& rewardList, CellSet posList) {
    if (rewardList.IsEmpty() || rewardList.Count() != posList->Count()) {
        return;
    }
    for (const Ref<PoolReawrd>& reward : rewardList) {
        // Taken before the type is known, so a reward that needs no cell still uses up its own. A
        // map item places a single unit whatever its amount, which fits the slots of 1 made by
        // AddDailyMissionShoppingBoxReward.
        const Vec2PosInt pos = posList->TakeFirst();
        if (reward->RewardType() == ItemType::TileMapItem) {
            AddEntity(reward->ReawardID(), pos);
        } else {
            GrantRewards({RewardOf(*reward)}, Reason::None);
        }
    }
    Publish({Doc::State, Doc::Inventory, Doc::Player});
}

} // namespace ostrel
