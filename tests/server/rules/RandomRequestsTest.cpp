/*
 * Plays long random games against the rules and checks that the saved documents stay consistent.
 * Moves lists the possible requests; Play draws one at a time, MakeMove sends it and verifies that
 * a refusal left the documents as they were, and PassTime now and then lets time run, restarts the
 * game or turns the calendar. Every 50 moves and at the end, ExpectSoundDocuments compares the
 * documents with the mirrors and looks for records that have lost their partner. The comparisons
 * work on text: PushedRecords turns either side into a map of JSON by table and key, so a mismatch
 * names the record.
 */
#include "RulesTest.h"

#include "framework/utility/JsonExtension.h"

#include <map>

namespace ostrel {

namespace {

/// Every record as text, by its table and key.
using Records = std::map<std::string, std::string>;

template <class Table>
void Note(Records& records, std::string_view name, const Table& table) {
    // The table name leads the key, so that MakeMove can pick out records by prefix.
    for (const auto& [key, record] : table) {
        records[Format("{0} {1}", name, key)] = JsonExtension::ToJson(*record);
    }
}

/// Of the documents or of their mirrors.
template <class AnyPlayer, class AnyInventory, class AnyState>
Records PushedRecords(AnyPlayer& player, AnyInventory& inventory, AnyState& state) {
    Records records{{"Player", Format("{0} {1} {2}", player.Gold(), player.Diamond(), player.CleanAnimalPollution())},
                    {"Hearts", JsonExtension::ToJson(*player.HeartState())},
                    {"Health", JsonExtension::ToJson(*player.HealthyTreeState())},
                    {"Ecology", JsonExtension::ToJson(*player.EcologyTreeState())}};
#define NOTE_INVENTORY(K, V, Name) Note(records, #Name, inventory.Name());
#define NOTE_STATE(K, V, Name) Note(records, #Name, state.Name());
    OSTREL_INVENTORY_TABLES(NOTE_INVENTORY)
    OSTREL_STATE_TABLES(NOTE_STATE)
    // A push does not tell an absent text from an empty one.
    for (auto& [key, text] : records) {
        text = ReplaceAll(text, "null", "\"\"");
    }
    return records;
}

/// Sends requests whose arguments are often right and often not, with clock jumps and restarts between them.
class RandomRequests : public RulesTest, public testing::WithParamInterface<int> {
protected:
    using Move = std::function<void(IServerService&)>;

    static Records Documents() {
        return PushedRecords(*Save().FindPlayer(), *Save().FindInventory(), *Save().FindState());
    }

    // The list must not be empty, and the index is valid because Range leaves out its upper end.
    template <class T>
    T Pick(const List<T>& choices) {
        return choices[random.Range(0, choices.Count())];
    }
    bool Rarely() { return random.Range(0, 8) == 0; }
    // Gives 0 to 5. It also serves as a coordinate, a category or a small id, so a drawn value
    // need not name anything that exists.
    int Block() { return random.Range(0, 6); }
    CellSet SomeCells() { return Cells(random.Range(0, 6)); }
    std::string Zone() { return Rarely() ? "Nowhere" : "Aviary"; }
    std::string AnyItemID() { return Pick(Tables().normalTileMapItemDataDictionary.Keys()); }

    // Mostly draws from the likely ids, which keeps many requests valid. With nothing likely, or
    // one time in eight, it draws from all items plus NoInstance and 0; those two also keep the
    // list from being empty, as Pick requires.
    int64_t AnyOf(const List<int64_t>& likely) {
        List<int64_t> any = MyInventory().TileMapItems().Keys();
        any.AddRange({NoInstance, 0});
        return Pick(likely.IsEmpty() || Rarely() ? any : likely);
    }
    int64_t An(const char* itemID) { return AnyOf(ItemsOf(itemID)); }
    int64_t AKeeper() { return AnyOf(MyInventory().HumanTileMapItems().Keys()); }
    int64_t ACrop() { return AnyOf(MyInventory().CropTileMapItems().Keys()); }
    HumanTaskType AnyJob() { return static_cast<HumanTaskType>(random.Range(0, 14)); }

    // A kind that is found supplies its own fitting targets from the saved inventory. Without one,
    // the target is a plain number from 0 to 5, which suits a job that is aimed at a block.
    void StartAnyJob(IServerService& server) {
        const HumanTaskType type = AnyJob();
        const JobKind* kind = FindJobKind(type);
        const int64_t target = kind ? AnyOf(kind->targets(*Save().FindInventory())) : Block();
        server.StartHumanTask(target, Zone(), AKeeper(), type);
    }
    void MergeAnything(IServerService& server) {
        const List<int64_t> alike = ItemsOf(AnyItemID());
        IdSet consume;
        IdSet remain;
        // Makes two to six draws, though repeats collapse in the sets, so fewer ids may be sent.
        // About one draw in eight goes to the items that remain.
        for (int i = random.Range(2, 7); i > 0; --i) {
            (Rarely() ? remain : consume)->Add(AnyOf(alike));
        }
        server.MergeEntity(consume, remain, SomeCells());
    }
    void PlaceAnything(IServerService& server) {
        const auto request = New<RequestEntityMessage>();
        request->IDs = {AnyItemID(), AnyItemID(), Pick<std::string>({"Parrot_L3", "Vitamin", "Stone", "Box", "Junk"})};
        request->EmptyPos = SomeCells();
        server.SetTileMapEntity(request);
    }
    void OpenAnyBox(IServerService& server) {
        RewardList rewards;
        for (const IItemData& item : {IItemData(ItemType::Heart, "heart1"),
                                      {ItemType::Fragment, "Banana"},
                                      {ItemType::Recipe, "MashRecipe"},
                                      {ItemType::Currency, "Diamond"},
                                      {ItemType::Fragment, "Junk"},
                                      {ItemType::SpecialItem, "Ecology"}}) {
            // Amounts run from -9 to 8, so negative and zero rewards are tried as well.
            rewards->Add({item, random.Range(-9, 9)});
        }
        rewards->Add({ItemType::TileMapItem, AnyItemID(), random.Range(-1, 3)});
        server.OpenBoxTileMapItem(An("Box"), rewards, SomeCells());
    }
    void BlowBubble(IServerService& server) {
        const auto request = New<RequestBubbleMessage>();
        // AnyItemID is drawn once and repeated, so the request holds zero to three copies of one
        // id.
        request->IDs = List<std::string>::Filled(random.Range(0, 4), AnyItemID());
        server.SetTileMapBubble(request);
    }
    void AskForPackage(IServerService& server) {
        const auto request = New<RequestRewardMessage>();
        request->ItemID = Pick<std::string>({"", "Mixed", "Log", "Junk"});
        request->Type = static_cast<RewardReplyType>(random.Range(0, 6));
        server.GetRewardPackage(request);
    }

    List<Move> Moves() {
// Wraps the call in a lambda, so that its arguments are drawn when the move is made and not when
// the list is built. That lets one list serve the whole game while items come and go.
#define MOVE(call) [this](IServerService& server) { server.call; }
        List<Move> moves{
            MOVE(RemoveEntity(AnyOf({}))),
            MOVE(SetEntityPos(An("Parrot_L3"), {Block(), Block()})),
            MOVE(ConsumeItem(ItemType::TileMapItem, "BananaBunch", An("BananaBunch"), SomeCells())),
            MOVE(ConsumeItem(ItemType::TileMapItem, "MashDish", An("MashDish"), SomeCells())),
            MOVE(OpenTileMapBubble(AnyOf(MyInventory().TileMapBubbleItems().Keys()), SomeCells())),
            MOVE(SetHumanWanderState(AKeeper(), Rarely(), {1, 2, 3}, {Block(), 0})),
            MOVE(AccelerateHumanTask(AKeeper(), AnyJob())),
            MOVE(StopHumanTask(AKeeper(), AnyJob())),
            MOVE(EndCleanPollution(An("Rubbish"), SomeCells())),
            MOVE(EndCollect(An(Pick<const char*>({"Log", "Well"})), SomeCells())),
            MOVE(EndCollect(An(Pick<const char*>({"Fountain", "Clinic"})), SomeCells())),
            MOVE(ReapCrop(ACrop(), SomeCells())),
            MOVE(AccelerateReapCrop(ACrop())),
            MOVE(UprootCrop(ACrop(), SomeCells())),
            MOVE(LandscapeBuildEat(An("Fountain"), An(Pick<const char*>({"Stone", "MashDish"})))),
            MOVE(AccelerateLandscapeCollectInterval(An("Fountain"))),
            MOVE(NutritionToNutritionRoom(An("Clinic"), An("Vitamin"))),
            MOVE(StartPanOrder(An("Stove"))),
            MOVE(AcceleratePanOrder(An("Stove"))),
            MOVE(EndPanOrder(An("Stove"), {1, 1})),
            MOVE(AnteroomOpen(An("Reception"), 1)),
            MOVE(AnteroomClose(An("Reception"))),
            MOVE(AccelerateAnteroom(An("Reception"))),
            MOVE(EndFixedDisplayZone(Zone())),
            MOVE(EntityToDisplayZone(An(Pick<const char*>({"Parrot_L3", "Parrot_L4"})), Zone(), Block())),
            MOVE(EndDisplayZoneBlockFeed(Zone(), Block(), SomeCells())),
            MOVE(RefreshDisplayZoneBlockRecipeNow(Zone(), Block())),
            MOVE(SetCheckAllDisplayFlag(Zone())),
            MOVE(BuyShopItem(Rarely() ? "Junk" : Pick(Tables().shopItemDataDictionary.Keys()), false)),
            MOVE(ViewAd(static_cast<AdCategory>(Block()))),
            MOVE(CheckHandbookState(An("Bush_L2"))),
            MOVE(ClaimHandbookReward(AnyItemID())),
            MOVE(UnlockMainMission(Block())),
            MOVE(ClaimMainMissionReward(Block())),
            MOVE(ClaimDailyMission(random.Range(200, 210))),
            MOVE(ClaimTotalDailyMissionReward(Block(), Rarely())),
            MOVE(ClaimTreeNodeMission(Block())),
            MOVE(UpgradeTreeNode(Block())),
            MOVE(UnlockFriendMail(10 + Block())),
            MOVE(SelectFriendMailOption(10 + Block(), 20 + Block())),
            MOVE(DeleteSystemMail(AnyOf(MyState().SystemMailItems().Keys()))),
        };
        // Pick gives each entry the same chance, so repeating a method weights it: with 41 single
        // moves and 24 added ones, StartAnyJob is drawn about 14 times in 65.
        const auto add = [&](int times, auto method) {
            moves.AddRange(List<Move>::Filled(times, std::bind_front(method, this)));
        };
        add(14, &RandomRequests::StartAnyJob);
        add(4, &RandomRequests::MergeAnything);
        add(2, &RandomRequests::PlaceAnything);
        add(2, &RandomRequests::OpenAnyBox);
        add(1, &RandomRequests::BlowBubble);
        add(1, &RandomRequests::AskForPackage);
        return moves;
    }

    // The span is 1 to 39 seconds, or rarely 30000, which is over eight hours. Of eight ways, one
    // restarts the game over that span, one moves just the calendar, rarely backwards, and the
    // other six let the time pass in play.
    void PassTime() {
        const TimeSpan span = TimeSpan::FromSeconds(Rarely() ? 30000 : random.Range(1, 40));
        const int way = random.Range(0, 8);
        if (way == 0) {
            RestartGame(span);
        } else if (way == 1) {
            clock.SetNow(Rarely() ? clock.Now() - span : clock.Now() + span);
        } else {
            Skip(span);
        }
    }

    /// The request goes straight to the rules, so that no timer runs between the two looks at the documents.
    void MakeMove(const Move& move) {
        Records before = Documents();
        std::string& result = Mirrors::Instance().lastResult;
        // Cleared first, since a move that gives no answer would otherwise be judged by the
        // previous one.
        result.clear();
        move(Rules());
        if (!result.empty() && result != "Success" && result != "Finished") {
            Records after = Documents();
            // A refused tree request leaves the record that it made.
            std::erase_if(after, [&](auto& entry) {
                // Only records that were absent before are dropped; a changed one still fails the
                // comparison.
                return entry.first.starts_with("TreeNode") && !before.contains(entry.first);
            });
            // A failed ASSERT leaves just this method; Play notices it through HasFailure and
            // stops the game.
            ASSERT_EQ(before, after) << "Refused with " << result;
        }
    }

    void ExpectSoundDocuments() {
        // Moves go straight to the rules, so the mirrors may lag behind until these three calls
        // bring them up to date.
        Rules().SyncInventory();
        Rules().SyncPlayer();
        Rules().SyncState();
        ASSERT_EQ(Documents(), PushedRecords(MyPlayer(), MyInventory(), MyState()));
        EXPECT_GE(std::min<int64_t>({MyPlayer().Gold(), MyPlayer().Diamond(), Hearts(), Bananas(), Health()}), 0);

        List<int64_t> listed;
        const auto check = [&](const auto& table) {
            for (const auto& [id, record] : table) {
                EXPECT_TRUE(Item(id));
                // Some of these records have no reward pool; they are checked just for an item
                // under their id.
                if constexpr (requires { record->RewardsPool(); }) {
                    listed.AddRange(SplitLong(record->RewardsPool()));
                }
            }
        };
        InventoryMessage& mine = MyInventory();
        [&](auto&... tables) {
            (check(tables), ...);
        }(mine.PollutionTileMapItems(), mine.MaintainTileMapItems(), mine.BoxTileMapItems(), mine.PanTileMapItems(),
          mine.CollectTileMapItems(), mine.CollectFixTileMapItems(), mine.CropTileMapItems(), mine.HumanTileMapItems(),
          mine.LandscapeBuildTileMapItems(), mine.AnteroomTileMapItems(), mine.NutritionRoomTileMapItems());
        // Compared with multiplicity: a pool that no record lists, a listed pool that is gone, and
        // a pool listed twice all fail.
        EXPECT_THAT(mine.PoolReawrds().Keys(), testing::UnorderedElementsAreArray(listed));
    }

    // After thirty days no timed job should still hold a keeper. The answer to the Feed request is
    // not checked; the proof is that the keeper can start a new Maintain job right after it.
    void ExpectKeepersComeFree() {
        Wait(30 * 24 * 3600);
        Ask(&Request::EndFixedDisplayZone, "Aviary");
        for (const int64_t keeper : MyInventory().HumanTileMapItems().Keys()) {
            const int block = MyInventory().HumanTileMapItems().At(keeper)->HumanFeed().block;
            Ask(&Request::StartHumanTask, block, "Aviary", keeper, HumanTaskType::Feed);
            EXPECT_EQ(StartJob(HumanTaskType::Maintain, Place("BrokenBench"), keeper), "Success");
        }
    }

    void Play(int moveCount) {
        const List<Move> moves = Moves();
        for (int count = 1; count <= moveCount && !HasFailure(); ++count) {
            SCOPED_TRACE(count);
            MakeMove(Pick(moves));
            if (Rarely()) {
                PassTime();
            }
            if (count % 50 == 0) {
                ExpectSoundDocuments();
            }
        }
        ExpectKeepersComeFree();
        ExpectSoundDocuments();
    }

    // Seeded by the test parameter alone, so that a failing seed can be played again.
    Random random{static_cast<uint64_t>(GetParam())};
};

using RandomRequestsAtLength = RandomRequests;

TEST_P(RandomRequests, KeepTheDocumentsSound) {
    Play(600);
}

TEST_P(RandomRequestsAtLength, KeepTheDocumentsSound) {
    Play(4000);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomRequests, testing::Values(1, 2));
// Runs seeds 3 to 8, as Range leaves out the 9. The alias gives the long games a suite name of
// their own, so they can be filtered apart from the short ones.
INSTANTIATE_TEST_SUITE_P(Long, RandomRequestsAtLength, testing::Range(3, 9));

} // namespace

} // namespace ostrel
