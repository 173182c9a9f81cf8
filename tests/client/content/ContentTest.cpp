// Holds the shipped tables to what the rules and the views assume of them.

#include "client/panels/tourists/TouristViewModel.h"
#include "client/presentation/localization/Localization.h"
#include "engine/animation/Rig.h"
#include "engine/audio/Sound.h"
#include "engine/io/JsonText.h"
#include "engine/io/Resources.h"
#include "framework/utility/JsonExtension.h"
#include "gamedata/DataManager.h"
#include "gamedata/GameDataSet.h"
#include "support/EngineTest.h"

namespace ostrel {
namespace {

using Cells = OrderedSet<Vec2PosInt>;

// Loads all game data for each test and holds the checks the tests share. Most helpers report
// through `EXPECT`, with the id of the row, so one run lists every bad row instead of stopping at
// the first.
class Content : public EngineTest {
protected:
    Content() {
        // Strictness has to be on before `Init`, so that whatever `Init` reads is held to it.
        DataManager::Instance().SetStrict(true);
        data.Init();
    }

    /// Visits each text, in every table, that stands under one of these member names.
    static void ForEachText(std::string_view memberNames, const std::function<void(const std::string&)>& visit) {
        const List<std::string> names = Split(memberNames, " ");
        // `wanted` passes down to everything below a matching name. So for `LvAndCountList` the
        // texts inside its nested entries are visited too, whatever their own members are called.
        // Numbers are passed over.
        const std::function<void(const Json&, bool)> walk = [&](const Json& json, bool wanted) {
            // An empty text is skipped, so a row may leave a reference blank.
            if (json.IsText() && wanted && !json.AsText().empty()) {
                visit(json.AsText());
            } else if (json.IsArray() || json.IsObject()) {
                for (const Json& child : json.IsArray() ? json.AsArray() : json.AsObject()) {
                    walk(child, wanted || names.Contains(child.Name()));
                }
            }
        };
        for (const std::string& path : Resources::Instance().ListFiles("Data/Common")) {
            walk(ParseJson(*Resources::Instance().ReadText(path)), false);
        }
    }

    template <class Table>
    static void ExpectAllIn(std::string_view memberNames, const Table& table) {
        int seen = 0;
        ForEachText(memberNames, [&](const std::string& id) {
            ++seen;
            EXPECT_TRUE(table.Contains(id)) << id << " (one of " << memberNames << ')';
        });
        // Without this, a renamed column would leave nothing to check and the test would still
        // pass. The count is shared by all the names given, so it shows that at least one of them
        // is in use.
        EXPECT_GT(seen, 0) << memberNames;
    }

    void ExpectItem(const IItemData& reward) const {
        const Row<IItemData> item = data.totalItemDataDictionary.Get(reward.ItemID);
        // The type is written in the reward as well as in the item's own row, and the two must
        // agree.
        EXPECT_TRUE(item && item->ItemType == reward.ItemType) << reward.ItemID;
    }

    /// The rules do not grant map items for levels, missions or offers.
    void ExpectCounterRewards(const List<Reward>& rewards) const {
        for (const Reward& reward : rewards) {
            ExpectItem(reward);
            EXPECT_NE(reward.ItemType, ItemType::TileMapItem) << reward.ItemID;
        }
    }

    void ExpectWeights(const List<WorldLvReward>& draws) const {
        for (const WorldLvReward& draw : draws) {
            EXPECT_TRUE(draw.Min >= 1 && draw.Min <= draw.Max) << draw.RewardID;
            // A draw finds its weighted package by world level, so a package must exist for level
            // 0 and for each level listed for its line type.
            EXPECT_TRUE(data.GetWeightRewardPackage(draw.KeyAt(0))) << draw.RewardID;
            for (const auto& level : data.GetWorldLvItemData(draw.LineType)->LvAndCountList) {
                EXPECT_TRUE(data.GetWeightRewardPackage(draw.KeyAt(level.Lv))) << draw.RewardID;
            }
        }
    }

    template <class Column>
    static void ExpectCovers(const Column& column, int first, int count, const std::string& id) {
        // `rowStart` is the row that the first value belongs to. With `first` 1 and `count` 3
        // there must be values for rows 1, 2 and 3; more values than that are allowed.
        EXPECT_TRUE(column.rowStart == first && column.valueList.Count() >= count) << id;
    }

    /// Whatever can be had again and again from the sources that never run dry, and all that it merges into.
    OrderedSet<std::string> RenewableItems(int worldLevel) const;

    static Cells Flood(Vec2PosInt start, const Cells& open) {
        Cells reached{start};
        // The set serves as its own queue: the loop goes on to the cells added while it runs, and
        // ends because a cell enters only once. From (0, 0) with (0, 1), (0, 2) and (2, 2) open,
        // it reaches the first two but not (2, 2), as diagonals do not count. The start is
        // included even if it is not open.
        for (const Vec2PosInt cell : reached) {
            for (const Vec2PosInt step : {Vec2PosInt(0, 1), Vec2PosInt(1, 0), Vec2PosInt(-1, 0), Vec2PosInt(0, -1)}) {
                if (open.Contains(cell + step)) {
                    reached.Add(cell + step);
                }
            }
        }
        return reached;
    }

    static Vec2PosInt CellAt(Vec3Pos point) {
        // Cells are diamonds in the scene, 1 wide and 0.5 high. The point x = 1, y = 2 lies in
        // cell (5, 3). Rounding down rather than towards zero keeps negative points right: x =
        // 0.5, y = 0 lies in cell (0, -1).
        return {FloorToInt(2 * point.y + point.x), FloorToInt(2 * point.y - point.x)};
    }

    GameDataSet& data = GameDataSet::Instance();
};

OrderedSet<std::string> Content::RenewableItems(int worldLevel) const {
    OrderedSet<std::string> items;
    const auto addPackages = [&](const List<List<std::string>>& lists) {
        for (const List<std::string>& list : lists) {
            // Only the first package of each list is followed. The rows are used without a check,
            // so this leans on the references that the other tests verify.
            const Row<RewardPackageItemData> package = data.GetRewardPackageItemData(list.First());
            for (const WorldLvReward& draw : package->WeightRewards) {
                for (const FloatReward& entry : data.GetWeightRewardPackage(draw.KeyAt(worldLevel))->RewardKey) {
                    items.Add(entry.RewardID);
                }
            }
            for (const FloatReward& entry : package->RatioRewards) {
                items.Add(entry.RewardID);
            }
        }
    };
    for (const auto& [id, source] : data.collectFixTileMapItemDataDictionary) {
        items.Add(id);
        addPackages(source->CollectPackageRewards.valueList);
    }
    for (const auto& [id, building] : data.landscapeBuildItemDataDictionary) {
        addPackages(building->CollectPackageRewards.valueList);
    }
    // Items added here are visited in turn, so whole chains are followed: if a seed merges into a
    // sprout and that into a bush, the seed brings in both. A chain that came back to itself would
    // still end, since the set takes each id once.
    for (const std::string& id : items) {
        if (const std::string& next = data.GetTileMapItemData(id)->MergeItemID; !next.empty()) {
            items.Add(next);
        }
        if (const auto tended = data.maintainTileMapItemDataDictionary.Get(id)) {
            items.Add(tended->MaintainDoneItemID);
        }
        if (const auto crop = data.cropTileMapItemDataDictionary.Get(id)) {
            items.Add(crop->ReapReward.First().ItemID);
        }
    }
    return items;
}

TEST_F(Content, EveryReferenceResolves) {
    // The names are split at spaces and the two literals join into one string, so the space that
    // ends the first keeps its last name apart from `TargetTileID`.
    ExpectAllIn("MergeItemID CleanDoneSwitch MaintainDoneItemID CombineItemID LandscapeEatItem Turning CID CropItemID "
                "TargetTileID UnlockEntityItemID S ZooInitEntitys ZooTouristInitHumans LvAndCountList",
                data.normalTileMapItemDataDictionary);
    ExpectAllIn("RewardKey", data.totalItemDataDictionary);
    ExpectAllIn("RewardPackageID CollectPackageRewards CllectReward", data.rewardPackageDictionary);
    ExpectAllIn("EnableNutritions", data.nutritionTileMapItemDataDictionary);
    ExpectAllIn("RecipeFood FoodID", data.foodDataDictionary);
    ExpectAllIn("RawMID", data.fragmentItemDataDictionary);
    ExpectAllIn("StartDialogueID EndDialogueID", data.dialogueDataDictionary);
    ExpectAllIn("DialoguePartIDs", data.dialoguePartDictionary);
    ExpectAllIn("Left1ID Left2ID Right1ID Right2ID", data.SpeakerDataDictionary);
    ExpectAllIn("BlockOneTourist BlockTwoTourist BlockThreeTourist BlockFourTourist", data.normalTouristDataDictionary);
    ExpectAllIn("UnlockMapID", data.zooMapFogItemDataDictionary);
    ExpectAllIn("AdItemID", data.advertisementItemDictionary);

    for (const auto& [id, letter] : data.friendMailItemDataDictionary) {
        for (const int option : letter->FriendMailOptionItemDatas) {
            const int next = data.GetFriendMailOptionItemData(option)->NextFriendMail;
            // -1 ends the exchange. Otherwise the next letter must exist and have a higher id, so
            // that no chain of answers can loop: letter 3 may lead to 4, but not to 3 or 2.
            EXPECT_TRUE(next == -1 || (next > id && data.GetFriendMailItemData(next))) << option;
        }
    }
    for (const char* id :
         {"TY_WanNengWuJian_L4", "SC_XiangJiao_L4_A1", "XiaoMai_1", "MS_YeZiDong_Rec", "Healthy", "heart1"}) {
        EXPECT_TRUE(data.GetItem(id)) << id;
    }
    // Comes last, so that warnings from the lookups above count as well.
    EXPECT_THAT(TakeWarnings(), ElementsAre());
}

TEST_F(Content, EveryKeyHasATextAndNoLineOfTheStoryIsUsedTwice) {
    ForEachText("Name Description Des Tittle Content ClickHint AchievmentName ShortDesc ItemName TypeName Zone4To5Text "
                "DisableNutritionHint",
                [](const std::string& key) { EXPECT_TRUE(Localization::Instance().Get(key)) << key; });
    for (int id = 0; id <= TranslationID::Shop_NotEnoughGold; ++id) {
        // Fails both for an id without a text and for a text that cannot be formatted with up to
        // three arguments. Ids above `Shop_NotEnoughGold` are not covered, so a new last id has to
        // move the bound.
        EXPECT_NO_THROW(Format(Localization::Instance().Get(id).value(), 1, 2, 3)) << id;
    }

    OrderedSet<std::string> lines;
    for (const auto& [id, part] : data.dialoguePartDictionary) {
        // Compares the words, not the keys: two parts with different keys but the same text fail,
        // because `Add` returns false for a line already in the set.
        EXPECT_TRUE(lines.Add(*Localization::Instance().Get(part->Content))) << id;
    }
}

TEST_F(Content, EveryPictureSkeletonAndSoundExists) {
    Resources& resources = Resources::Instance();
    ForEachText("Icon IconName FixIcon ChefIcon CanReapIcon BeReapIcon ReapDoneIcon HeadIcon BodyIcon ItemIcon "
                "FlyRewardIcon Zone4To5Template",
                [](const std::string& name) { EXPECT_TRUE(Sprite::Find(name)) << name; });
    ForEachText("LoopBGM BeMergePlayAudio NewCreatPlayAudio PurchasePlayAudio",
                [&](const std::string& name) { resources.Load<Sound>("Audio/" + name); });
    for (const std::string& path : resources.ListFiles("Skeleton")) {
        resources.Load<Rig>(path);
    }
    // A visitor without a figure never comes ashore, though a story visitor counts as come.
    for (const auto& [id, tourist] : data.normalTouristDataDictionary) {
        EXPECT_TRUE(resources.Exists(std::string(TouristViewModel::TouristFolder) + tourist->Template)) << id;
    }

    const auto expectAnimations = [&](const std::string& skeleton, const List<std::string>& names) {
        for (const std::string& name : names) {
            // An animation must not only be named but also last longer than 0.
            EXPECT_GT(resources.Load<Rig>(Config::AnimalEntitySkeletonDirectory + skeleton)->AnimationLength(name), 0);
        }
    };
    for (const auto& [id, animal] : data.animalTileMapItemDataDictionary) {
        expectAnimations(animal->MergeAreaSkeleton, {animal->MASkeletonIdleAnim, animal->MASkeletonClickAnim});
        expectAnimations(animal->DisplayAreaSkeleton, animal->DASkeletonIdleAnim);
        expectAnimations(animal->DisplayAreaSkeleton, animal->DASkeletonShowAnim);
    }
}

TEST_F(Content, RewardsCanBeGranted) {
    for (const auto& [id, package] : data.rewardPackageDictionary) {
        ExpectWeights(package->WeightRewards);
        // Ratio rewards alone are not enough: a package needs at least one weighted or range
        // reward.
        EXPECT_FALSE(package->WeightRewards.IsEmpty() && package->RangeRewards.IsEmpty()) << id;
        for (const RangeReward& entry : package->RangeRewards) {
            EXPECT_TRUE(data.GetItem(entry.RewardID)) << id;
        }
        for (const FloatReward& entry : package->RatioRewards) {
            EXPECT_TRUE(data.GetItem(entry.RewardID)) << id;
        }
    }
    for (const auto& [id, box] : data.boxTileMapItemDataDictionary) {
        ExpectWeights(box->Rewards);
        EXPECT_FALSE(box->Rewards.Any([](const auto& draw) { return draw.LineType == RewardLineType::Food; })) << id;
    }
    for (const auto& [id, level] : data.ecologyTreeLevelDataDictionary) {
        ExpectCounterRewards(level->Rewards);
    }
    for (const auto& [id, mission] : data.mainMissionDictionary) {
        ExpectCounterRewards(mission->Rewards);
    }
    for (const auto& [id, mission] : data.dailyMissionDataDictionary) {
        ExpectCounterRewards(mission->Rewards);
    }
    for (const auto& [id, food] : data.foodDataDictionary) {
        // Unlike levels and missions, a food may grant map items, so only the id and the type are
        // checked.
        std::ranges::for_each(food->Rewards, [&](const Reward& reward) { ExpectItem(reward); });
        EXPECT_TRUE(data.GetFoodTileMapItemDataByFoodID(id)) << id;
    }
    for (const auto& [id, mail] : data.nativeSystemMailItemDataDictionary) {
        // The rewards of a mail are JSON inside a text column, so a search by member name does not
        // see the ids in them.
        for (const Reward& reward : JsonExtension::FromJson<List<Reward>>(mail->RewardPackage)) {
            ExpectItem(reward);
        }
    }
}

TEST_F(Content, ColumnsCoverTheirRows) {
    for (const auto& [id, row] : data.pollutionTileMapItemDataDictionary) {
        for (const auto* column : {&row->CleanTimes, &row->CleanHearts, &row->CleanHealthyValues}) {
            ExpectCovers(*column, 1, row->MaxClean, id);
        }
    }
    for (const auto& [id, row] : data.collectTileMapItemDataDictionary) {
        ExpectCovers(row->CollectTimes, 1, row->MaxCollect, id);
        ExpectCovers(row->CollectHearts, 1, row->MaxCollect, id);
        ExpectCovers(row->CollectPackageRewards, 1, row->MaxCollect, id);
    }
    for (const auto& [id, row] : data.collectFixTileMapItemDataDictionary) {
        // Each entry is the experience needed for one more star, and star 0 needs none: two
        // entries make three rows, 0 to 2.
        const int stars = row->LevelMaxExp.Count() + 1;
        ExpectCovers(row->MaxCollect, 0, stars, id);
        ExpectCovers(row->FixTimes, 0, stars, id);
        for (int star = 0; star < stars; ++star) {
            ExpectCovers(row->CollectTimes.valueList[star], 1, row->MaxCollect.GetValue(star), id);
            ExpectCovers(row->CollectHearts.valueList[star], 1, row->MaxCollect.GetValue(star), id);
            // These lists carry no first row of their own, so the count must match exactly; a
            // longer list fails too.
            EXPECT_EQ(row->CollectPackageRewards.valueList[star].Count(), row->MaxCollect.GetValue(star)) << id;
        }
    }
    for (const auto& [id, row] : data.landscapeBuildItemDataDictionary) {
        ExpectCovers(row->CollectPackageRewards, 1, row->LevelMaxExp.Count(), id);
    }
    for (const auto& [id, row] : data.zooMapDisplayZoneItemDataDictionary) {
        ExpectCovers(row->ZoneTemplate, 0, 6, id);
        for (const auto* column : {&row->FixTimes, &row->FixGold, &row->FixHealthy, &row->FixEcology}) {
            ExpectCovers(*column, 0, 4, id);
        }
    }
}

TEST_F(Content, NoMissionNeedsSomethingThatCanRunOut) {
    constexpr int topWorldLevel = 3;
    const OrderedSet<std::string> renewable = RenewableItems(topWorldLevel);
    for (const auto& [id, mission] : data.mainMissionDictionary) {
        // The ids form one unbroken line: mission 7 must follow mission 6.
        EXPECT_EQ(mission->PrevMissionID, id - 1);
        // A target of 0 means that the mission asks for no particular item.
        if (mission->TargetID != 0) {
            EXPECT_TRUE(renewable.Contains(data.GetTileMapItemData(mission->TargetID)->ItemID)) << id;
        }
    }
    for (const auto& [id, building] : data.landscapeBuildItemDataDictionary) {
        const Row<TileMapItemData> part = data.GetTileMapItemData(building->CombineItemID);
        const auto placed = data.GetZooMapItemData(Config::MapDefault)->ZooInitEntitys.Where([&](const auto& entity) {
            return entity.ItemID == part->ItemID;
        });
        // The map starts with exactly one part for each cell of the building, so a building of
        // four cells needs four parts. As the next check forbids removing or merging them, the
        // supply cannot fall short.
        EXPECT_EQ(placed.Count(), data.GetTileMapItemData(id)->Shapes.Count());
        EXPECT_TRUE(!part->CanRemove && part->MergeItemID.empty());
    }
}

TEST_F(Content, EverythingOnTheMapStandsOnFreeGroundAndCanBeReached) {
    const Row<ZooMapItemData> map = data.GetZooMapItemData(Config::MapDefault);
    const Cells land(map->PutableAreas.First().PutableTiles);
    Cells taken;
    for (const auto& entity : map->ZooInitEntitys) {
        for (const Vec2PosInt offset : data.GetTileMapItemData(entity.ItemID)->Shapes) {
            // `Add` is false for a cell that an earlier entity has taken, so this catches overlaps
            // as well as cells off the land. An entity at (3, 4) with the offset (1, 0) takes (4,
            // 4).
            EXPECT_TRUE(land.Contains(entity.Pos + offset) && taken.Add(entity.Pos + offset)) << entity.ItemID;
        }
    }

    // Each area must touch what is open before it, or a path, so that keepers can walk in.
    const Json ground = Resources::Instance().ReadJson("Map/Ground");
    const auto areas = JsonExtension::FromTree<Dictionary<std::string, Cells>>(*ground.Find("navigationAreas"));
    Cells paths = areas.At("Walkable1");
    paths.AddRange(areas.At("Gate"));
    Cells open = paths;
    open.AddRange(land);
    for (const auto& [id, fog] : data.zooMapFogItemDataDictionary) {
        // The fogged cells are taken out after the land is added, so that what lies under fog
        // starts closed.
        open.RemoveWhere([&](Vec2PosInt cell) { return fog->Blocks.Contains(cell); });
    }
    for (const auto& [id, rule] : data.mapFogItemDataDictionary) {
        const List<Vec2PosInt>& cells = data.GetZooMapFogItemData(id)->Blocks;
        // The area is opened before the test, since the flood steps only on open cells. It stays
        // open for the areas after it, so the order of the table matters: an area may be reached
        // through an earlier one, not through a later one.
        open.AddRange(cells);
        EXPECT_TRUE(Flood(CellAt(map->TouristBornBoundsCenter), open).Contains(cells.First())) << id;
    }

    // Only paths are open here, not the land, so feeders and display points must be reachable
    // without crossing it.
    const Cells walkable = Flood(CellAt(map->TouristBornBoundsCenter), paths);
    for (const auto& [id, zone] : data.zooMapDisplayZoneDictionary) {
        for (const auto* block : {&zone->MapDisplayZoneBlockOneData, &zone->MapDisplayZoneBlockTwoData,
                                  &zone->MapDisplayZoneBlockThreeData, &zone->MapDisplayZoneBlockFourData}) {
            EXPECT_TRUE(walkable.Contains(CellAt(block->FeederPos))) << id;
        }
        for (const Vec3Pos point : *map->GetRandomDisplayPoint(id)) {
            EXPECT_TRUE(walkable.Contains(CellAt(point))) << id;
        }
    }
    const Cells steps(map->PathableAreas.First().PathableTiles);
    // If the flood from one cell reaches as many cells as there are, the tiles form a single
    // connected piece.
    EXPECT_EQ(Flood(steps.First(), steps).Count(), steps.Count());
    EXPECT_TRUE(map->LinkPathables.First().LinkTiles.All([&](Vec2PosInt cell) { return steps.Contains(cell); }));
}

} // namespace
} // namespace ostrel
