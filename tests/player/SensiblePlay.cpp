/*
 * Picks the next move of a simulated player from the client's copies of the game documents.
 * NextDeed lays out the map, works out which item the current mission wants, and tries its rules
 * in order of priority until one of them acts; the deed is left in `chosen` and handed to the
 * caller. The free helpers read the documents through `seen`, so they work only while NextDeed or
 * IsAnythingComing has it set. Job counts, the longest job and the visitors' leaving time carry
 * over from one turn to the next.
 */
#include "SensiblePlay.h"

#include "gamedata/Config.h"
#include "gamedata/GameDataSet.h"
#include "server/rules/KeeperJob.h"
#include "server/rules/ZoneBlock.h"
#include "server/rules/common/DueTime.h"
#include "server/rules/common/Numbers.h"
#include "server/state/save/DatabaseService.h"

namespace ostrel {

namespace {

using Request = IServerService;
using Job = HumanTaskType;
using Category = TileMapItemCatgory;

// Seconds.
constexpr double tap = 1.5;
constexpr double drag = 2.5;
constexpr double sendKeeper = 5;
constexpr double readDialogue = 20;

/// With fewer free cells than this the map feels full.
constexpr int elbowRoom = 8;
// GetHearts does nothing while the player holds at least this many.
constexpr int fewHearts = 6;
// With this many crops on the map, ErrandAt passes over seed sources that the mission does not
// need.
constexpr int enoughCrops = 8;
// Stock of a raw material below which Claim still reaps crops that the mission does not ask for.
constexpr int fullLarder = 20;

const GameDataSet& Tables() {
    return GameDataSet::Instance();
}

/// The documents that the turn being decided reads.
const Documents* seen = nullptr;

// This and the two accessors below dereference `seen` unchecked, so they must not be called
// outside a turn.
InventoryMessage& Mine() {
    return *seen->inventory;
}

StateMessage& MyState() {
    return *seen->state;
}

PlayerMessage& MyPlayer() {
    return *seen->player;
}

/// What three of the item become, once a keeper has seen to the result.
std::string NextLevel(const std::string& itemID) {
    // If the merge result itself has a maintenance row, the item it turns into after that care is
    // returned instead. An empty result means that the chain ends here, and the loops in LeadsTo
    // and WantsToMergeThree stop on it.
    const auto row = Tables().normalTileMapItemDataDictionary.Get(itemID);
    const auto care = Tables().maintainTileMapItemDataDictionary.Get(row ? row->MergeItemID : "");
    return care ? care->MaintainDoneItemID : row ? row->MergeItemID : "";
}

// An item leads to itself. With an empty goal the walk runs to the end of the chain and the answer
// is false, so without a mission target nothing counts as needed. The loop relies on merge chains
// that end.
bool LeadsTo(std::string itemID, const std::string& goal) {
    while (!itemID.empty() && itemID != goal) {
        itemID = NextLevel(itemID);
    }
    return !itemID.empty();
}

// The levels come from the saved game in DatabaseService, not from the client's documents. Every
// line other than Food and Main is given the feeder level.
int LevelOf(RewardLineType line) {
    const DatabaseService& save = DatabaseService::Instance();
    return line == RewardLineType::Food   ? save.FindState()->GetFoodWorldLineLv()
           : line == RewardLineType::Main ? save.FindInventory()->GetMainWorldLineLv()
                                          : save.FindInventory()->GetFeederWorldLineLv();
}

const List<FloatReward>& OddsOf(const WorldLvReward& entry) {
    return Tables().GetWeightRewardPackage(entry.KeyAt(LevelOf(entry.LineType)))->RewardKey;
}

/// What a player would have learnt to expect of a source.
bool YieldsTowards(const std::string& packageID, const std::string& goal) {
    // It is enough that one possible reward, at the player's present level, can be merged up to
    // the goal; how likely that reward is plays no part.
    return Tables().GetRewardPackageItemData(packageID)->WeightRewards.Any([&](const WorldLvReward& entry) {
        return OddsOf(entry).Any([&](const FloatReward& item) { return LeadsTo(item.RewardID, goal); });
    });
}

// The fixable sources are looked up before the landscape builds. An empty string means that the
// item is in neither table, and ErrandAt then treats it as a source that is not needed, without
// the seed check.
std::string FirstPackageOf(const MapEntity& source) {
    if (const auto row = Tables().collectFixTileMapItemDataDictionary.Get(source.ItemID())) {
        return row->CollectPackageRewards.valueList.First().First();
    }
    const auto row = Tables().landscapeBuildItemDataDictionary.Get(source.ItemID());
    return row ? row->CollectPackageRewards.valueList.First().First() : "";
}

bool IsSeedSource(const std::string& packageID) {
    // The package is bound as the first argument, so each crop ID in turn takes the place of the
    // goal. A source of something that merges into a crop therefore counts as well.
    return Tables().cropTileMapItemDataDictionary.Keys().Any(std::bind_front(YieldsTowards, packageID));
}

bool IsLarderShort(const std::string& fruitID) {
    const std::string stockID = Tables().GetRawMaterialTileMapItemData(fruitID)->GetReward.ItemID;
    return Mine().FragmentItems().At(stockID)->Count() < fullLarder;
}

bool IsIdle(const HumanTileMapItem& human) {
    // Whether a keeper is busy is read from the static flag of its item on the map, not from its
    // job fields.
    return !Mine().TileMapItems().At(human.InstanceID())->IsStatic();
}

int FreeKeepers(HumanCatgory category) {
    int free = 0;
    for (const auto& [id, human] : Mine().HumanTileMapItems()) {
        const auto row = Tables().GetHumanTileMapItemData(Mine().TileMapItems().At(id)->ItemID());
        // The condition adds 1 for an idle keeper of the category and 0 for any other.
        free += IsIdle(*human) && row->HumanCatgory == category;
    }
    return free;
}

int64_t FreeKeeper(HumanCatgory category) {
    for (const auto& [id, human] : Mine().HumanTileMapItems()) {
        const auto row = Tables().GetHumanTileMapItemData(Mine().TileMapItems().At(id)->ItemID());
        if (IsIdle(*human) && row->HumanCatgory == category) {
            return id;
        }
    }
    return NoInstance;
}

Row<FoodData> FoodOf(const std::string& recipeID) {
    return Tables().GetFoodData(Tables().GetRecipeData(recipeID)->RecipeFood);
}

bool HasIngredients(const FoodData& food, int times = 1) {
    return food.FoodConsumes.All(
        [&](const FoodConsume& need) { return Mine().FragmentItems().At(need.RawMID)->Count() >= need.Count * times; });
}

int CellsFor(const List<Reward>& rewards) {
    int cells = 0;
    for (const Reward& reward : rewards) {
        // Rewards that are not map items go into stock and need no cell. Two map items and 50 of
        // another type therefore ask for 2 cells.
        cells += reward.ItemType == ItemType::TileMapItem ? reward.Amount : 0;
    }
    return cells;
}

List<DisplayZone> Zones() {
    List<DisplayZone> zones;
    for (const auto& [zoneID, record] : MyState().DisplayZoneItems()) {
        zones.Add({record, Tables().GetZooMapDisplayZoneItemData(zoneID)});
    }
    return zones;
}

bool HasNewOrder(const ZoneBlock& block) {
    // A block whose dish is being made or is already done has a FoodDoneTime, so its order no
    // longer counts as new.
    return block.HasEntity() && block.FeedData().HasOrder() && block.FoodDoneTime() == NoTime;
}

/// The map shows no more new orders than there are free cooks, the first ones of the first enclosures; the others
/// wait unseen.
bool IsOrderShown(const std::string& zoneID, int number) {
    // The number of free cooks is used up by the new orders in map order. With 2 free cooks and
    // new orders in blocks 1, 2 and 4 of the first enclosure, blocks 1 and 2 bring `shown` to 0,
    // and a question about block 4 is answered false.
    int shown = FreeKeepers(HumanCatgory::Feeder);
    for (const DisplayZone& zone : Zones()) {
        for (const ZoneBlock& block : zone.Blocks()) {
            if (shown == 0) {
                return false;
            }
            if (HasNewOrder(block)) {
                --shown;
                if (zone.row->ItemID == zoneID && block.Number() == number) {
                    return true;
                }
            }
        }
    }
    return false;
}

/// The cells of an enclosure's block, counted from 0.
const List<Vec2PosInt>& CellsOfBlock(const DisplayZone& zone, int index) {
    // The index must be 0 to 3. Block numbers start at 1, so callers subtract 1 from them, while
    // an expand level fits as it is: at level 2 the next block to open is index 2, which is
    // BlockThree.
    const ZooMapDisplayZone& layout = *Tables().GetZooMapDisplayZone(zone.row->ItemID);
    const std::array cells{&layout.BlockOne, &layout.BlockTwo, &layout.BlockThree, &layout.BlockFour};
    return *cells[index];
}

/// A keeper's work on it is over, and waits for a tap.
template <class Records>
bool HasYield(const Records& records, int64_t id) {
    // An item of another type has no record in the collection and gives false, so callers can try
    // one ID against several collections.
    const auto record = records.Get(id);
    return record && IsDue(record->NextCollectDone()) && record->CollectHuman() == NoInstance;
}

template <class Records>
bool OffersCollection(const Records& records, int64_t id) {
    const auto record = records.Get(id);
    // NoTime means that no collection is running or waiting to be picked up, which keeps a second
    // keeper from being sent.
    return record && record->RemainCollect() > 0 && record->NextCollectDone() == NoTime;
}

Ref<KeeperJob> JobOn(Job type, const MapEntity& target) {
    // The job is opened on the saved inventory rather than on the client's copy, so its terms and
    // due time follow the saved state.
    const Inventory& saved = *DatabaseService::Instance().FindInventory();
    return FindJobKind(type)->open(saved, target);
}

} // namespace

Row<MainMissionItemData> SensiblePlay::CurrentMission(StateMessage& state) {
    // Takes the first mission in table order that has not been claimed. The result is null once
    // all are claimed, which callers treat as the end of the story.
    return Tables().mainMissionDictionary.Values().FirstWhere(
        [&](const auto& row) { return state.MainMissions().At(row->MissionID)->State() != MissionState::Claimed; });
}

bool SensiblePlay::IsAnythingComing(const Documents& documents) {
    seen = &documents;
    const bool isComing =
        Mine().HumanTileMapItems().Values().Any([](const auto& human) { return !IsIdle(*human); }) ||
        Zones().Any([](const DisplayZone& zone) {
            // Blocks beyond the expand level are not open yet and are left out.
            return zone.Blocks().GetRange(0, zone.record->ExpandLevel()).Any([](const ZoneBlock& block) {
                return block.HasEntity() && IsUnderWay(block.NextOrderTime());
            });
        }) ||
        // Visitors ashore, who will go back to their ferry; or the next ferry, while the booth has any left today.
        Mine().AnteroomTileMapItems().Values().Any([](const auto& booth) {
            return booth->NextVisit() == NoTime || (booth->RemainCount() > 0 && IsUnderWay(booth->NextVisit()));
        });
    // Cleared before returning, so that no helper goes on reading documents the caller may since
    // have replaced.
    seen = nullptr;
    return isComing;
}

std::optional<Deed> SensiblePlay::NextDeed(const Documents& documents) {
    seen = &documents;
    // The map is laid out anew for each turn, since the previous deed may have moved items or
    // opened ground. The rules below rely on it, and it is dropped again before returning.
    grounds.emplace(documents, canStand);
    chosen.reset();
    const Row<MainMissionItemData> mission = CurrentMission(MyState());
    const int target = mission ? mission->TargetID : 0;
    // A mission without a target leaves the goal empty, and so does having no mission. The rules
    // then favour no item over another.
    goal = target != 0 ? Tables().GetTileMapItemData(target)->ItemID : "";
    // Turns a method that takes one item into a predicate for Any, which stops at the first item
    // for which the method acts.
    const auto onAnyItem = [&](auto deed) { return grounds->Items().Any(std::bind_front(deed, this)); };
    // Once the story is over the zoo is still played, for its dailies, its visitors and its animals, with no item
    // wanted above another.
    [[maybe_unused]] const bool acted = FollowMissions() || LiftFog() || GetHearts() || WelcomeVisitors() ||
                                        TendEnclosures() || SendKeeper() || Merge() || onAnyItem(&SensiblePlay::Use) ||
                                        onAnyItem(&SensiblePlay::Claim) || MakeRoom() || HurryForFree();
    grounds.reset();
    seen = nullptr;
    // Hands out the deed and leaves `chosen` empty. The caller gets nullopt when no rule found
    // anything to do.
    return std::exchange(chosen, std::nullopt);
}

bool SensiblePlay::FollowMissions() {
    const Row<MainMissionItemData> mission = CurrentMission(MyState());
    const int missionID = mission ? mission->MissionID : 0;
    // With the story over there is only the dailies left to claim.
    const MissionState state = mission ? MyState().MainMissions().At(missionID)->State() : MissionState::Uncompleted;
    // CurrentMission skips claimed missions, so what is left here is either locked, and gets
    // unlocked, or completed, and gets claimed. While the mission is still being worked on,
    // control passes to the dailies below.
    if (state != MissionState::Uncompleted) {
        const bool isLocked = state == MissionState::Lock;
        return Do({.kind = Deed::Kind::Mission,
                   .what = isLocked ? "UnlockMainMission" : "ClaimMainMissionReward",
                   .seconds = readDialogue,
                   .missionID = missionID},
                  isLocked ? &Request::UnlockMainMission : &Request::ClaimMainMissionReward, missionID);
    }
    return MyState().DailyMissions().Values().Any([&](const Ref<MissionMessage>& daily) {
        return daily->State() == MissionState::Completed &&
               Do({.what = "ClaimDailyMission", .seconds = 3 * tap, .missionID = daily->MissionID()},
                  &Request::ClaimDailyMission, daily->MissionID());
    });
}

bool SensiblePlay::LiftFog() {
    // Relies on the order of the MissionState values: Completed and whatever follows it both count
    // as met.
    const auto isMet = [](int id) { return MyState().UnlockMissions().At(id)->State() >= MissionState::Completed; };
    return Tables().mapFogItemDataDictionary.Values().Any([&](const Row<MapFogItemData>& fog) {
        return !MyState().LockFogStates().At(fog->ItemID)->Unlock() && fog->UnlockMissions.All(isMet) &&
               Do({.what = "UnlockTileMap", .seconds = 4 * tap, .zoneID = fog->ItemID}, &Request::UnlockTileMap,
                  fog->ItemID);
    });
}

bool SensiblePlay::GetHearts() {
    const PlayerHeartMessage& hearts = *MyPlayer().HeartState();
    if (hearts.Amount() >= fewHearts) {
        return false;
    }
    const auto gift = Tables().GetAdvertisementItemData(AdCategory::DailyFreeHeart);
    const auto taken = MyState().AdItemStates().At(gift->ItemID);
    // A gift needs both a view left for today and its countdown run out since the last one began.
    if (taken->ViewCount() < gift->DailyCount && IsDue(taken->StartTime() + gift->CountDown)) {
        const AdCategory category = gift->Category;
        // The countdown is asked for just before the view, and both requests make up one deed. The
        // category is captured by value, so the lambda does not lean on locals of this method.
        return Do({.what = "ViewAd", .seconds = 3 * tap}, [=](IServerService& server) {
            server.GetViewAdCountDown();
            server.ViewAd(category);
        });
    }
    const auto hamper = Tables().GetHeartItemData("HeartHamper");
    // The price is looked up by the number already bought today, so affording one heart pack says
    // nothing about the next.
    return MyPlayer().Gold() >= hamper->HeartPrice.GetValue(hearts.DailyBoughtCount(), hamper->Amount) &&
           Do({.what = "BuyShopItem", .seconds = 3 * tap}, &Request::BuyShopItem, std::string(heartRound), false);
}

bool SensiblePlay::WelcomeVisitors() {
    const auto booths = Mine().AnteroomTileMapItems().Values();
    if (booths.IsEmpty()) {
        return false;
    }
    // One booth is handled, the first in the inventory, even if there are more.
    const Ref<AnteroomTileMapItem> booth = booths.First();
    // No next visit means that visitors are ashore. They stay until `visitorsLeave`, which was set
    // when the booth was opened, and until then nothing is done here.
    if (booth->NextVisit() == NoTime) {
        return IsDue(visitorsLeave) &&
               Do({.kind = Deed::Kind::Tap, .what = "AnteroomClose", .item = booth->InstanceID()},
                  &Request::AnteroomClose, booth->InstanceID());
    }
    // Opening needs a visit left today, the waiting time over, and an animal in block 1 of the
    // first enclosure.
    if (booth->RemainCount() == 0 || !IsDue(booth->NextVisit()) || !Zones().First().Block(1).HasEntity()) {
        return false;
    }
    // Has to outlive this turn, because the closing branch above reads it on a later one.
    visitorsLeave = SecondsFromNow(Tables().anteroomItemDataDictionary.Values().First()->OpenTime);
    return Do({.kind = Deed::Kind::Tap, .what = "AnteroomOpen", .seconds = 6 * tap, .item = booth->InstanceID()},
              &Request::AnteroomOpen, booth->InstanceID(), 1);
}

bool SensiblePlay::TendEnclosures() {
    return Zones().Any([&](const DisplayZone& zone) {
        // Finished building work is accepted before anything new is started in the enclosure. The
        // level has not risen yet, so it is the index of the block just built: at level 1 that is
        // index 1, the second block.
        if (IsDue(zone.record->NextFixDone())) {
            return Do({.kind = Deed::Kind::Tap,
                       .what = "EndFixedDisplayZone",
                       .seconds = tap,
                       .cell = CellsOfBlock(zone, zone.record->ExpandLevel()).First(),
                       .zoneID = zone.row->ItemID},
                      &Request::EndFixedDisplayZone, zone.row->ItemID);
        }
        const int64_t keeper = FreeKeeper(HumanCatgory::Administrator);
        // An expansion takes an idle administrator, the same kind of keeper that SendKeeper uses.
        // As enclosures are tended first, expansion has first call on them.
        if (keeper != NoInstance && CanExpand(zone)) {
            // Keeps the longest job seen so far, so a shorter one does not lower it.
            longestJob = std::max<double>(longestJob, zone.row->FixTimes.GetValue(zone.record->ExpandLevel()));
            return Do({.kind = Deed::Kind::Send,
                       .what = "StartHumanTask",
                       .seconds = sendKeeper,
                       .cell = CellsOfBlock(zone, zone.record->ExpandLevel()).First(),
                       .keeper = keeper,
                       .job = Job::FixedDisplayZone,
                       .zoneID = zone.row->ItemID},
                      &Request::StartHumanTask, NoInstance, zone.row->ItemID, keeper, Job::FixedDisplayZone);
        }
        // Block by block, an animal is housed before any order there is tended, and the first
        // block with something to do ends the search.
        return zone.Blocks().GetRange(0, zone.record->ExpandLevel()).Any([&](const ZoneBlock& block) {
            return HouseAnimal(zone, block) || TendBlock(zone, block);
        });
    });
}

bool SensiblePlay::CanExpand(const DisplayZone& zone) const {
    const int level = zone.record->ExpandLevel();
    // A fully expanded enclosure leaves here, before its level would be used as an index past the
    // last block. One with a fix time set is already being built or waits to be finished.
    if (level == DisplayZone::BlockCount || zone.record->NextFixDone() != NoTime) {
        return false;
    }
    // Expansion waits until every open block has its animal and no cell of the next block is under
    // fog.
    return zone.Blocks().GetRange(0, level).All(&ZoneBlock::HasEntity) &&
           !CellsOfBlock(zone, level).Any([&](Vec2PosInt cell) { return grounds->IsFogged(cell); });
}

/// Fills an empty block with the youngest animal that it takes, or swaps in the one that the mission wants there.
bool SensiblePlay::HouseAnimal(const DisplayZone& zone, const ZoneBlock& block) {
    const Ref<TileMapItem> resident = Mine().TileMapItems().Get(block.Entity());
    const Row<MainMissionItemData> mission = CurrentMission(MyState());
    const bool isAskedFor = mission && mission->Type == KPIType::DisplayEntity;
    // An empty block may be filled at any time. A resident gives way only if the mission is about
    // showing an animal, the resident is not static, and it is not already the wanted kind.
    if (resident && (!isAskedFor || resident->IsStatic() || resident->ItemID() == goal)) {
        return false;
    }
    const Vec2PosInt into = CellsOfBlock(zone, static_cast<int>(block.Number()) - 1).First();
    return block.Animals().Any([&](const StringIntData& kind) {
        const List<MapEntity> animals = grounds->Loose(kind.S);
        // The kinds are tried in the order in which the block lists them. With a resident in
        // place, just the goal kind passes, which prevents pointless swaps.
        return !animals.IsEmpty() && (!resident || kind.S == goal) &&
               Do({.kind = Deed::Kind::Drag,
                   .what = "EntityToDisplayZone",
                   .seconds = drag,
                   .item = animals.First().InstanceID(),
                   .cell = into,
                   .zoneID = zone.row->ItemID,
                   .block = static_cast<int>(block.Number())},
                  &Request::EntityToDisplayZone, animals.First().InstanceID(), zone.row->ItemID, block.Number());
    });
}

bool SensiblePlay::TendBlock(const DisplayZone& zone, const ZoneBlock& block) {
    const DisplayZoneBlockFeedData feed = block.FeedData();
    // There is nothing to do without an order, or while the dish is still being made.
    if (!feed.HasOrder() || IsUnderWay(block.FoodDoneTime())) {
        return false;
    }
    const std::string& zoneID = zone.row->ItemID;
    // Where its balloon shows.
    const Vec2PosInt place = CellsOfBlock(zone, static_cast<int>(block.Number()) - 1).First();
    const Row<FoodData> food = FoodOf(feed.recipeID);
    // A keeper already assigned to the feeding is sent on with that same ID, so no free cook is
    // looked for. This comes before the other stages because the block is in that keeper's hands.
    if (feed.curHuman > 0) {
        return Do({.kind = Deed::Kind::Send,
                   .what = "StartHumanTask",
                   .seconds = tap,
                   .cell = place,
                   .keeper = feed.curHuman,
                   .job = Job::Feed,
                   .zoneID = zoneID,
                   .block = static_cast<int>(block.Number())},
                  &Request::StartHumanTask, block.Number(), zoneID, feed.curHuman, Job::Feed);
    }
    if (IsDue(block.FoodDoneTime())) {
        // The reward is left waiting until each map item in it has a cell. With two such items and
        // one free cell, nothing is sent. The cells are counted from the default position, not
        // from the enclosure.
        const int cells = CellsFor(food->Rewards);
        return grounds->FreeCount() >= cells &&
               Do({.what = "EndDisplayZoneBlockFeed",
                   .seconds = tap,
                   .cell = place,
                   .zoneID = zoneID,
                   .block = static_cast<int>(block.Number())},
                  &Request::EndDisplayZoneBlockFeed, zoneID, block.Number(), grounds->FreeNear({}, cells));
    }
    const int64_t cook = FreeKeeper(HumanCatgory::Feeder);
    // Even with a cook and the ingredients at hand, an order is taken up only if the map would
    // show it, as a player could not tap it otherwise.
    return cook != NoInstance && IsOrderShown(zoneID, block.Number()) && HasIngredients(*food) &&
           Do({.kind = Deed::Kind::Send,
               .what = "StartHumanTask",
               .seconds = sendKeeper,
               .cell = place,
               .keeper = cook,
               .job = Job::FeedOrderDoing,
               .zoneID = zoneID,
               .block = static_cast<int>(block.Number())},
              &Request::StartHumanTask, block.Number(), zoneID, cook, Job::FeedOrderDoing);
}

std::optional<SensiblePlay::Errand> SensiblePlay::ErrandAt(const MapEntity& entity) const {
    const int64_t id = entity.InstanceID();
    // The lowest rank wins in SendKeeper. Work on the goal item itself ranks 0 and other chores
    // rank 1, level with a source that the mission needs.
    const auto chore = [&](Job type) { return Errand{id, type, entity.ItemID() == goal ? 0 : 1}; };
    // Mostly the source that the mission needs; every fourth job goes to whichever has had the least attention.
    const auto harvest = [&](Job type) -> std::optional<Errand> {
        const std::string package = FirstPackageOf(entity);
        if (entity.ItemID() == goal) {
            return chore(type);
        }
        const bool isNeeded = !package.empty() && YieldsTowards(package, goal);
        // More seeds are of no use once there are 8 crops. A source that the mission needs is
        // exempt from this limit.
        if (!isNeeded && !package.empty() && IsSeedSource(package) &&
            Mine().CropTileMapItems().Count() >= enoughCrops) {
            return std::nullopt;
        }
        // With 7 jobs done a needed source ranks 1. With 8 done, 8 % 4 is 0 and it competes by
        // age: if its last job was number 5 it ranks 7, and a source last worked as job 2 goes
        // first with rank 4.
        return Errand{id, type, isNeeded && jobsDone % 4 != 0 ? 1 : 2 + jobsDoneAt.Get(id)};
    };

    // The checks below run from states that block an item to ordinary collecting, and the first
    // match decides. Maintenance ranks 0 whatever the goal is, since the item is of no further use
    // until it has been cared for.
    if (const auto care = Mine().MaintainTileMapItems().Get(id); care && care->MaintainDoneTime() == NoTime) {
        return Errand{id, Job::Maintain, 0};
    }
    if (const auto mess = Mine().PollutionTileMapItems().Get(id); mess && mess->NextDoneTime() == NoTime) {
        return chore(Job::Clean);
    }
    // A crop with nothing left to reap can just be uprooted, and only once. Crops that still bear
    // fruit need no keeper and are left to Claim.
    if (const auto crop = Mine().CropTileMapItems().Get(id); crop && crop->RemainReap() == 0) {
        return crop->NextUproot() == NoTime ? std::optional(chore(Job::Uproot)) : std::nullopt;
    }
    if (const auto grove = Mine().LandscapeBuildTileMapItems().Get(id); grove && !IsDue(grove->CombineDoneTime())) {
        // A grove is ready to be combined when it has taken in as many pieces as it covers cells:
        // one of 4 cells needs a count of 4. The job must also not have been started yet.
        const bool isReady = grove->CombineCount() == entity.row->Shapes.Count() && grove->CombineDoneTime() == NoTime;
        return isReady ? std::optional(chore(Job::CombineLandscape)) : std::nullopt;
    }
    if (const auto shed = Mine().CollectFixTileMapItems().Get(id); shed && shed->RemainCollect() == 0) {
        // A shed that is used up is repaired after its last yield has been picked up, so both
        // times must be unset.
        const bool isLeftAlone = shed->NextFixDone() == NoTime && shed->NextCollectDone() == NoTime;
        return isLeftAlone ? std::optional(chore(Job::Fix)) : std::nullopt;
    }
    if (OffersCollection(Mine().CollectTileMapItems(), id)) {
        return chore(Job::Collect_1);
    }
    if (OffersCollection(Mine().CollectFixTileMapItems(), id)) {
        return harvest(Job::Collect_2);
    }
    if (OffersCollection(Mine().LandscapeBuildTileMapItems(), id)) {
        return harvest(Job::Collect_3);
    }
    return OffersCollection(Mine().NutritionRoomTileMapItems(), id) ? harvest(Job::Collect_4) : std::nullopt;
}

bool SensiblePlay::SendKeeper() {
    const int64_t keeper = FreeKeeper(HumanCatgory::Administrator);
    if (keeper == NoInstance) {
        return false;
    }
    std::optional<Errand> best;
    JobTerms bestTerms;
    for (const MapEntity& entity : grounds->Items()) {
        // The strict comparison lets the first item in map order win among equal ranks, and spares
        // opening a job that could not win anyway.
        if (const std::optional<Errand> errand = ErrandAt(entity); errand && (!best || errand->rank < best->rank)) {
            const JobTerms terms = JobOn(errand->type, entity)->Terms();
            // An errand that costs more hearts than the player has is passed over, and a dearer
            // one does not displace an affordable choice. A job without a heart price counts as 0.
            if (terms.hearts.value_or(0) <= MyPlayer().HeartState()->Amount()) {
                best = errand;
                bestTerms = terms;
            }
        }
    }
    if (!best) {
        return false;
    }
    // Numbers the job and notes it for its target. ErrandAt uses the total for its every-fourth
    // rule and the note to tell which source has waited longest.
    jobsDoneAt[best->target] = ++jobsDone;
    longestJob = std::max<double>(longestJob, bestTerms.seconds);
    return Do({.kind = Deed::Kind::Send,
               .what = "StartHumanTask",
               .seconds = sendKeeper,
               .item = best->target,
               .keeper = keeper,
               .job = best->type},
              &Request::StartHumanTask, best->target, "", keeper, best->type);
}

bool SensiblePlay::HurryForFree() {
    for (const auto& [keeper, human] : Mine().HumanTileMapItems()) {
        for (const JobKind& kind : JobKinds()) {
            // The assignment of each job kind is read from the keeper. Where it does not name an
            // item on the map, that kind is skipped.
            if (const Ref<TileMapItem> item = Mine().TileMapItems().Get(kind.assignment.Get(*human))) {
                const DateTime due = JobOn(kind.type, {item, Tables().GetTileMapItemData(item->ItemID())})->DueTime();
                // Hurrying must be free and worth a gesture. Jobs with 4.5 seconds or less to go
                // (3 * 1.5) are left to finish by themselves, and those above the free limit have
                // to wait.
                if (SecondsUntil(due) > 3 * tap && SecondsUntil(due) <= Tables().FreeAccelerateTime()) {
                    return Do({.kind = Deed::Kind::Tap,
                               .what = "AccelerateHumanTask",
                               .seconds = 2 * tap,
                               .item = item->InstanceID(),
                               .keeper = keeper,
                               .job = kind.type},
                              &Request::AccelerateHumanTask, keeper, kind.type);
                }
            }
        }
    }
    return false;
}

bool SensiblePlay::Claim(const MapEntity& entity) {
    const int64_t id = entity.InstanceID();
    // Cleaned pollution gives nothing that needs a cell, so it is handled before the check for
    // room and can free ground on a full map.
    if (const auto mess = Mine().PollutionTileMapItems().Get(id)) {
        return IsDue(mess->NextDoneTime()) && mess->CleanHuman() == NoInstance &&
               Do({.kind = Deed::Kind::Tap, .what = "EndCleanPollution", .seconds = tap, .item = id},
                  &Request::EndCleanPollution, id, {});
    }
    // Other claims may put items on the map, so they stop below 4 free cells (8 / 2).
    if (grounds->FreeCount() < elbowRoom / 2) {
        return false;
    }
    // A lambda, so that the free cells are sorted only when a claim is really made.
    const auto cells = [&] { return grounds->FreeNear(entity.item->TilePos(), elbowRoom); };
    if (const auto crop = Mine().CropTileMapItems().Get(id)) {
        const std::string fruit = Tables().GetCropTileMapItemData(entity.ItemID())->ReapReward.First().ItemID;
        const bool isReaped = crop->RemainReap() > 0;
        // Fruit is picked if the mission wants it or its stock is below 20; otherwise it stays on
        // the plant as a reserve. Once the last reap is over, the uprooting reward is taken
        // regardless.
        return !crop->RewardsPool().empty() && (!isReaped || fruit == goal || IsLarderShort(fruit)) &&
               Do({.kind = Deed::Kind::Tap, .what = isReaped ? "ReapCrop" : "UprootCrop", .seconds = tap, .item = id},
                  isReaped ? &Request::ReapCrop : &Request::UprootCrop, id, cells());
    }
    const bool hasYield = HasYield(Mine().CollectTileMapItems(), id) || HasYield(Mine().CollectFixTileMapItems(), id) ||
                          HasYield(Mine().LandscapeBuildTileMapItems(), id) ||
                          HasYield(Mine().NutritionRoomTileMapItems(), id);
    return hasYield && Do({.kind = Deed::Kind::Tap, .what = "EndCollect", .seconds = tap, .item = id},
                          &Request::EndCollect, id, cells());
}

bool SensiblePlay::Merge() {
    return grounds->LooseKinds().Any([&](const std::string& itemID) {
        const List<MapEntity> alike = grounds->Loose(itemID);
        // Kinds are listed only when they have at least one loose item, so First is valid here.
        const Category category = alike.First().row->Catgory;
        // What can be worked on, opened or harvested is used as it is.
        const bool isUsedAsItIs =
            category == Category::Crop || category == Category::Collect || category == Category::Box;
        if (alike.Count() < 3 || NextLevel(itemID).empty() || isUsedAsItIs) {
            return false;
        }
        // With five or more alike they are merged at once. Three or four go ahead only if
        // WantsToMergeThree agrees.
        return alike.Count() >= 5 ? MergeGroupOf(itemID, 5) : WantsToMergeThree(itemID) && MergeGroupOf(itemID, 3);
    });
}

/// Five are worth waiting for, unless room is short, or merging threes from here up would reach something wanted.
bool SensiblePlay::WantsToMergeThree(const std::string& itemID) const {
    if (grounds->FreeCount() < elbowRoom) {
        return true;
    }
    int made = 0;
    // Climbs the chain from this item and works out how many of each next level could be made,
    // adding the loose ones already lying there.
    for (std::string level = itemID; !NextLevel(level).empty(); level = NextLevel(level)) {
        const int count = made + grounds->Loose(level).Count();
        // Five make two and three make one: 9 alike give 9 / 5 * 2 = 2, and the 4 left over give 4
        // / 3 = 1, so 3 in all.
        made = count / 5 * 2 + count % 5 / 3;
        const Category next = Tables().GetTileMapItemData(NextLevel(level))->Catgory;
        const bool isWanted = NextLevel(level) == goal || next == Category::Human || next == Category::Crop ||
                              next == Category::Pan || next == Category::RawMaterial;
        // The climb ends where nothing more can be made, or at the first level that is wanted.
        // Three items give 1; with 2 loose ones on the next level that makes 3 again, so the climb
        // goes on. It succeeds only if a wanted level is reached with at least one made.
        if (made == 0 || isWanted) {
            return made > 0;
        }
    }
    return false;
}

/// One gesture towards the merge: an item is dragged up to the group, or the last one is dropped onto it.
bool SensiblePlay::MergeGroupOf(const std::string& itemID, int size) {
    // Needs at least `size` loose items of the kind. That guarantees an item outside the group
    // whenever the group is smaller than `size`.
    List<MapEntity> others = grounds->Loose(itemID);
    List<MapEntity> group;
    for (const MapEntity& entity : others) {
        // Keeps the largest group of neighbours, and the first one found if several are equally
        // large.
        if (const List<MapEntity> around = grounds->GroupOf(entity); around.Count() > group.Count()) {
            group = around;
        }
    }
    others.RemoveWhere([&](auto& other) { return group.Any([&](auto& member) { return member.item == other.item; }); });

    // The final item joins by the merge gesture itself, so the group needs just size - 1 side by
    // side. For a merge of five, a group of 3 first gets a fourth dragged beside it, and the merge
    // follows on a later turn.
    if (group.Count() < size - 1) {
        List<Vec2PosInt> beside;
        for (const MapEntity& member : group) {
            beside.AddRange(Vec2PosIntEx::Around4PosInt(member.item->TilePos()));
        }
        if (const int free = beside.IndexWhere([&](Vec2PosInt cell) { return grounds->IsFree(cell); }); free >= 0) {
            return Do({.kind = Deed::Kind::Drag,
                       .what = "SetEntityPos",
                       .seconds = drag,
                       .item = others.First().InstanceID(),
                       .cell = beside[free]},
                      &Request::SetEntityPos, others.First().InstanceID(), beside[free]);
        }
        // Dropping onto something else shoves that aside.
        return beside.Any([&](Vec2PosInt cell) {
            const MapEntity* inTheWay = grounds->At(cell);
            const auto isThere = [&](const MapEntity& loose) { return loose.item == inTheWay->item; };
            // The null test has to come first, because the later ones and `isThere` read the
            // occupant. Only a loose, single-cell item of another kind may be pushed aside.
            if (!inTheWay || inTheWay->ItemID() == itemID || inTheWay->row->Shapes.Count() > 1 ||
                !grounds->Loose(inTheWay->ItemID()).Any(isThere)) {
                return false;
            }
            // The cell that the dragged item leaves is offered too, so there is a place for the
            // shoved one even on a full map.
            const Vec2PosInt aside = grounds->FreeNear(cell, 1, {others.First().item->TilePos()})->First();
            const int64_t dropped = others.First().InstanceID();
            const int64_t shoved = inTheWay->InstanceID();
            return Do(
                {.kind = Deed::Kind::Drag, .what = "SetEntityPos", .seconds = drag, .item = dropped, .cell = cell},
                [=](IServerService& server) {
                    // Both moves belong to one gesture: the dragged item takes the cell first,
                    // then the shoved one is given its new place.
                    server.SetEntityPos(dropped, cell);
                    server.SetEntityPos(shoved, aside);
                });
        });
    }

    // Brings a group of size - 1 up to size. A larger group stays whole and is merged in one go.
    if (group.Count() < size) {
        group.Add(others.First());
    }
    // Looked up by the last digit of the group's count, it tells how many members stay unmerged.
    // For 7 the entry is 1, so the first member goes into `remain` and the other 6 into `consume`;
    // 14 uses the entry for 4.
    constexpr std::array leftOver{0, 1, 2, 0, 1, 0, 0, 1, 2, 0};
    IdSet consume;
    IdSet remain;
    List<Vec2PosInt> vacated;
    for (const MapEntity& member : group) {
        (remain->Count() < leftOver[group.Count() % 10] ? remain : consume)->Add(member.InstanceID());
        // The members' own cells are not in the free set. Adding them gives the result a place
        // even when the map has no other room.
        vacated.Add(member.item->TilePos());
    }
    // The last one to join is dragged onto the first.
    return Do({.kind = Deed::Kind::Drag,
               .what = "MergeEntity",
               .seconds = drag,
               .item = group.Last().InstanceID(),
               .cell = group.First().item->TilePos()},
              &Request::MergeEntity, consume, remain, grounds->FreeNear(vacated.First(), group.Count(), vacated));
}

bool SensiblePlay::Use(const MapEntity& entity) {
    // Handles what can be used straight from the map. Crops, sources and other categories fall to
    // the default, as keepers and claims deal with those.
    switch (entity.row->Catgory) {
    case Category::RawMaterial:
        return Do({.kind = Deed::Kind::Tap, .what = "ConsumeItem", .seconds = tap, .item = entity.InstanceID()},
                  &Request::ConsumeItem, ItemType::TileMapItem, entity.ItemID(), entity.InstanceID(), {});
    case Category::Box:
        return OpenBox(entity);
    case Category::Pan:
        return Cook(entity);
    case Category::Build:
        return FeedBuilding(entity);
    default:
        return false;
    }
}

bool SensiblePlay::OpenBox(const MapEntity& box) {
    const List<WorldLvReward>& entries = Tables().GetBoxTileMapItemData(box.ItemID())->Rewards;
    int most = 0;
    RewardList rolled;
    for (const WorldLvReward& entry : entries) {
        // Adds up the highest number of draws, so the check for room below does not depend on the
        // roll. Entries with maxima of 2 and 3 ask for 5 free cells even if fewer rewards are
        // drawn.
        most += entry.Max;
        for (int draws = App().Rng().Range(entry.Min, entry.Max); draws > 0; --draws) {
            const List<FloatReward>& odds = OddsOf(entry);
            // Each draw picks an index into the odds, weighted by Value, and adds one of that
            // reward. The same reward can come up more than once.
            rolled->Add({*Tables().GetItem(odds[DrawWeighted(App().Rng(), odds, &FloatReward::Value)].RewardID), 1});
        }
    }
    return grounds->FreeCount() >= most &&
           Do({.kind = Deed::Kind::Tap, .what = "OpenBoxTileMapItem", .seconds = 2 * tap, .item = box.InstanceID()},
              &Request::OpenBoxTileMapItem, box.InstanceID(), rolled,
              grounds->FreeNear(box.item->TilePos(), CellsFor(*rolled)));
}

/// Only for a grove that can use the dish, and only from what the animals can spare.
bool SensiblePlay::Cook(const MapEntity& stove) {
    const Ref<PanTileMapItem> pan = Mine().PanTileMapItems().At(stove.InstanceID());
    // A finished dish is taken off first, since the pan cannot start another while it is there. It
    // needs one free cell.
    if (IsDue(pan->NextDoneTime())) {
        return grounds->FreeCount() > 0 &&
               Do({.kind = Deed::Kind::Tap, .what = "EndPanOrder", .seconds = tap, .item = pan->InstanceID()},
                  &Request::EndPanOrder, pan->InstanceID(), grounds->FreeNear(stove.item->TilePos(), 1)->First());
    }
    const bool isOfUse = Mine().LandscapeBuildTileMapItems().Values().Any([](const auto& grove) {
        const auto row = Tables().GetLandscapeBuildItemData(Mine().TileMapItems().At(grove->InstanceID())->ItemID());
        // A grove can use a dish once it has been combined and while its experience is below the
        // maximum of its last level.
        return IsDue(grove->CombineDoneTime()) && grove->Exp() < row->LevelMaxExp.Last();
    });
    // Asks for twice the ingredients, so that one portion stays for the animals: a recipe that
    // takes 3 of something needs 6 in stock.
    return isOfUse && pan->NextDoneTime() == NoTime && !pan->RecipeID().empty() &&
           HasIngredients(*FoodOf(pan->RecipeID()), 2) &&
           Do({.kind = Deed::Kind::Tap, .what = "StartPanOrder", .seconds = 3 * tap, .item = pan->InstanceID()},
              &Request::StartPanOrder, pan->InstanceID());
}

bool SensiblePlay::FeedBuilding(const MapEntity& building) {
    const int64_t id = building.InstanceID();
    // Drags the first loose item of the kind onto the building, and gives false when there is
    // none, so the Any calls below go on to the next kind.
    const auto dropIn = [&](auto request, const std::string& itemID) {
        const List<MapEntity> loose = grounds->Loose(itemID);
        return !loose.IsEmpty() && Do({.kind = Deed::Kind::Drag,
                                       .what = "FeedBuilding",
                                       .seconds = drag,
                                       .item = loose.First().InstanceID(),
                                       .cell = building.item->TilePos()},
                                      request, id, loose.First().InstanceID());
    };
    // A nutrition room takes treats, in table order, until NutritionThree is filled. After that it
    // falls through, and having no grove record it gets nothing.
    if (const auto room = Mine().NutritionRoomTileMapItems().Get(id); room && room->NutritionThree().empty()) {
        return Tables()
            .GetNutritionRoomItemData(building.ItemID())
            ->EnableNutritions.Any(
                [&](const std::string& treat) { return dropIn(&Request::NutritionToNutritionRoom, treat); });
    }
    const auto grove = Mine().LandscapeBuildTileMapItems().Get(id);
    // Nothing is dropped into a grove while a keeper is collecting there.
    if (!grove || grove->CollectHuman() != NoInstance) {
        return false;
    }
    const auto row = Tables().GetLandscapeBuildItemData(building.ItemID());
    // An incomplete grove takes only the piece it is combined from. Dishes are accepted once the
    // combining is due, so in between there is nothing to feed it.
    if (grove->CombineCount() < building.row->Shapes.Count()) {
        return dropIn(&Request::LandscapeBuildEat, row->CombineItemID);
    }
    return IsDue(grove->CombineDoneTime()) && row->LandscapeEatItem.Any([&](const LandscapeEatData& dish) {
        return dropIn(&Request::LandscapeBuildEat, dish.ItemID);
    });
}

/// Throws away the least of what the mission does not need.
bool SensiblePlay::MakeRoom() {
    if (grounds->FreeCount() >= elbowRoom) {
        return false;
    }
    List<MapEntity> spare = grounds->Items().Where([&](const MapEntity& entity) {
        // Static items are in use and stay. Without a goal LeadsTo is false for everything, so any
        // removable item may then go.
        return entity.row->CanRemove && !entity.item->IsStatic() && !LeadsTo(entity.ItemID(), goal);
    });
    // In ascending order, so the item with the lowest MergeMissionLeadValue is thrown away. One
    // goes per turn, and the room is measured again on the next.
    spare.SortBy([](const MapEntity& entity) { return entity.row->MergeMissionLeadValue; });
    return !spare.IsEmpty() && Do({.what = "RemoveEntity", .seconds = 3 * tap, .item = spare.First().InstanceID()},
                                  &Request::RemoveEntity, spare.First().InstanceID());
}

} // namespace ostrel
