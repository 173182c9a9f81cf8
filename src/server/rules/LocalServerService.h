#pragma once

#include "framework/logging/EngineLogger.h"
#include "server/link/ClientService.h"
#include "server/link/RulesServer.h"
#include "server/rules/KeeperJob.h"
#include "server/rules/Objectives.h"
#include "server/rules/RulesHooks.h"
#include "server/rules/ZoneBlock.h"
#include "server/rules/common/DueTime.h"
#include "server/rules/common/Numbers.h"
#include "server/rules/common/Records.h"
#include "server/rules/common/Refusal.h"
#include "server/rules/common/TaskTable.h"
#include "server/state/Inventory.h"
#include "server/state/Player.h"
#include "server/state/State.h"

namespace ostrel {

class DatabaseService;

/// The rules of the game. Each request checks what it needs, changes the documents, posts what missions count, saves,
/// pushes and replies; one that is refused only replies. The client's handlers run in the middle of all that.
///
/// The groups below are named after the files that hold them. An operation that is no request neither saves nor
/// pushes, unless it says so.
class LocalServerService final : public RulesServer, public Service<LocalServerService> {
public:
    using Reason = AnalyticsResReason;

#define OSTREL_MESSAGE(Name, ...) void Name(OSTREL_PARAMETERS(__VA_ARGS__)) override;
#include "server/link/Requests.inc"

    // LocalServerService.cpp
    void Init() override;
    /// Called once, after the client has been sent the three documents.
    void BeginGame();
    void EndGame() override;
    void Shutdown() override;
    /// Drops every objective and stops all that the time service runs.
    void Reset();

    void SavePlayer();
    void SaveInventory();
    void SaveState();
    void SyncPlayer();
    void SyncInventory();
    void SyncState();
    void PostEvent(KPIType type, int value, int id = 0) {
        objectiveManager->PostEvent(type, value, id);
    }

    bool CanAffordGold(double price) const {
        return price <= static_cast<double>(player->Gold());
    }
    /// Makes the fog and enclosure records that the save lacks.
    void BeginTileMap() {
        CheckTileMap();
    }

    // Entities.cpp
    /// Null when the item lacks a row. `init` is for the map of a new game, which no mission counts as made.
    Ref<TileMapItem> AddEntity(const std::string& itemID, Vec2PosInt pos, bool init = false,
                               TileCreateType createType = TileCreateType::Normal);
    /// Its kind record, pooled rewards and timers go with it; a keeper's job on it does not.
    bool LocalRemoveEntity(int64_t instanceID);

    // Rewards.cpp
    /// Warns and gives nothing for an ID that names no package.
    List<Reward> RollPackage(const std::string& packageID);
    List<Reward> RollAmounts(const List<RandomAmountReward>& rewards);
    /// Leaves the rewards with a map item until the player claims them.
    template <class Record>
    void FillPool(Record& record, const List<Reward>& rewards) {
        record.SetRewardsPool(AddPoolRewards(record.RewardsPool(), rewards));
    }
    /// Hands out what the client has taken from the shopping box, a cell for each reward; saves and pushes.
    void ShoppingBoxReward(const List<Ref<PoolReawrd>>& rewardList, CellSet posList);

    // Missions.cpp
    /// Which day reward today's missions earn: 0, 1 or 2, by the time since the first login.
    int GetDayIndex() const;
    void CheckMission();
    void CheckTreeNodeMission();
    void EndMission() {
        objectiveManager->Reset();
    }

    // Developer.cpp
    void GMAddGold(int64_t amount);
    void GMAddDiamond(int64_t amount);
    void GMAddFragmentItem(const std::string& itemID, int amount);
    void GMAddHeart(int amount);
    void GMSubHeart(int amount);
    void GMAddHealthy(int amount);
    void GMAddEntity(const std::string& itemID, Vec2PosInt pos);
    void GMRemoveEntity(int64_t instanceID);
    /// These three save and push the player.
    void GMAddEcology(int amount);
    void CollectCurrency(const std::string& currencyID);
    void RestoreHeart();

private:
    enum class Doc { Player, Inventory, State };
    using ItemTasks = TaskTable<int64_t>;

    // LocalServerService.cpp
    /// Saves the documents, then pushes them, both in the order given.
    void Publish(std::initializer_list<Doc> documents);
    void PublishAll() {
        Publish({Doc::Player, Doc::Inventory, Doc::State});
    }
    void ResumeTimedTasks();
    void DailyReset();
    void DailyResetCountdownTask();
    void OnDailyReset();
    void KeepLastLogin();
    /// True when it was taken back.
    bool TakeBackLastLogin();
    void LoginEvent();
    /// Calls a method of a hook, if there is anyone to hear it.
    template <class Listener, class... Parameters, class... Args>
    static void Tell(Weak<Listener> RulesHooks::*hook, void (Listener::*method)(Parameters...), const Args&... args) {
        if (const Ref<Listener> listener = RulesHooks::Instance().*hook) {
            (*listener.*method)(args...);
        }
    }

    // Currencies.cpp. Spending never looks at the balance, and no grant places a map item.
    void AddItem(const IItemData& item, int amount, Reason reason);
    /// One unit, which for a currency brings its `Extra` along.
    void AddItem(const IItemData& item, Reason reason);
    void AddItems(const List<Reward>& rewards, float times, float amountFactor, Reason reason);
    void GrantRewards(const List<Reward>& rewards, Reason reason);
    void AddCurrencyItem(const IItemData& item, int amount, Reason reason);
    void AddSpecialItem(const Row<SpecialItemData>& row, int amount, Reason reason);
    void AddCurrency(CurrencyType type, int64_t amount, Reason reason);
    void AddCurrency(Row<CurrencyItemData> row, Reason reason, int count = 1);
    void AddGold(int64_t amount, Reason reason);
    void AddDiamond(int64_t amount, Reason reason);
    void AddFragmentItem(const Row<FragmentItemData>& row, int amount);
    void AddHealthyValue(int amount, Reason reason);
    void AddEcologyValue(int amount);
    int EcologyLevelAt(int value) const;
    void UnlockRecipe(const std::string& recipeID);
    bool CanAfford(CurrencyType type, int64_t price) const;
    void Spend(CurrencyType type, int64_t amount, Reason reason);
    void SpendGold(int64_t amount, Reason reason);
    void SpendDiamond(int64_t amount, Reason reason);
    bool CheckFragment(const std::string& itemID, int amount) const;
    void SpendFragment(const std::string& itemID, int amount);
    /// Takes all of the ingredients, or refuses and takes none.
    void SpendIngredients(const FoodData& food);
    template <class Amount>
    Amount CheckCurrencyAmount(Amount amount) const {
        if (amount < 0) {
            logger.Warn("Value is negative");
        }
        return std::max<Amount>(amount, 0);
    }
    bool CheckItemData(const IItemData* item, ItemType required) const;
    void ReportGain(AnalyticsResType type, Reason reason, int64_t amount, int64_t balance);
    void ReportSpending(AnalyticsResType type, Reason reason, int64_t amount, int64_t balance);

    // Hearts.cpp
    PlayerHeartMessage& Hearts() const {
        return *player->HeartState();
    }
    bool IsHeartFull() const {
        return Hearts().Amount() >= Hearts().Capacity();
    }
    bool CanAffordHeart(int amount) const {
        return Hearts().Amount() >= amount;
    }
    void AddHeart(int amount, Reason reason);
    /// Gives the number of hearts that it added.
    int AddHeart(const Row<HeartItemData>& row, Reason reason, int factor);
    void DoUseHeart(int amount, Reason reason);
    void BeginHeart();
    void EndHeart();
    void CheckHeartAmount();
    void StartRefillHeartTask();
    void StartRefillHeartTask(TimeSpan elapsedTime);
    void DoStartRefillHeartTask(TimeSpan delayTime);
    void RefillHeartCallback();
    void StartHeartClock();
    DateTime HeartNow() const;
    void ResetDailyBoughtCount();

    // Entities.cpp
    MapEntity RequireEntity(int64_t instanceID) const;
    /// Carries out what placing the item turns, and gives the ID of what is placed in the end.
    std::string ApplyTurning(const std::string& itemID);
    void TurnEntities(const TileMapItemTuringData& turning);
    /// False when the kind's row is missing.
    bool AddKindRecord(const TileMapItemData& row, int64_t instanceID);
    bool AddBuildRecord(const TileMapItemData& row, int64_t instanceID);
    /// Above 0, and no key of `filter`.
    template <class Record>
    int64_t GetRandomInstanceID(const RecordDictionary<int64_t, Record>& filter) {
        int64_t id = 0;
        while (id == 0 || filter.Contains(id)) {
            id = NextLong(random, 0, std::numeric_limits<int64_t>::max());
        }
        return id;
    }

    // MapRequests.cpp
    void RequireKindRecord(const MapEntity& entity) const;
    void ConsumeFood(const MapEntity& entity, const CellSet& emptyPos);
    void ConsumeRawMaterial(const MapEntity& entity);
    void CheckTileMap();
    void CheckMapInitEntity();

    // Merge.cpp
    struct MergeOdds;
    std::string RequireMergeKind(const IdSet& consume) const;
    MergeOdds RequireMergeOdds(const std::string& itemID) const;
    void AddMergeResult(const TileMapItemData& row, Vec2PosInt pos, const IdSet& creat);

    // Rewards.cpp
    Ref<RewardReplyMessage> AddRewardPackage(const RewardPackageItemData& package, bool addToData, Reason reason);
    /// Null for an ID that names no package.
    Ref<RewardReplyMessage> AddRewardPackage(const std::string& itemID, bool addToData);
    int64_t GetWeightRewardID(const WorldLvReward& entry) const;
    /// Refuses when the map items among the rewards outnumber the cells.
    static void RequireCellsFor(const List<Reward>& rewards, const CellSet& emptyPos);
    /// Puts map items on the first cells, each for `ecologyEach`, and grants the rest.
    void HandOut(const List<Reward>& rewards, const CellSet& emptyPos, Reason reason, int ecologyEach = 0);
    std::string AddPoolRewards(std::string pool, const List<Reward>& rewards);
    /// Pays a pool out as far as the cells go, and gives the IDs that are still pending.
    List<int64_t> AddRewardPoolRewards(const CellSet& emptyPos, const std::string& combineLong, bool addEcology);
    bool PayPoolReward(PoolReawrd& reward, const CellSet& emptyPos, bool addEcology);
    /// True when nothing is left in it.
    template <class Record>
    bool ClaimPool(Record& record, const CellSet& emptyPos, bool addEcology = false) {
        record.SetRewardsPool(CombineLong(AddRewardPoolRewards(emptyPos, record.RewardsPool(), addEcology)));
        return record.RewardsPool().empty();
    }

    // Keepers.cpp
    static bool IsNpcWorking(const HumanTileMapItem& human);
    /// Whether the item is a keeper at work, or what one is working on. Such an item may not leave the map.
    bool IsInvolvedInWork(int64_t instanceID) const;
    Keeper RequireKeeper(int64_t instanceID) const;
    void RequireKeeperRows(const Keeper& keeper) const;
    Keeper RequireFreeKeeper(int64_t instanceID) const;
    Ref<KeeperJob> RequireCurrentJob(const JobKind& kind, const Keeper& keeper) const;
    void StartJob(HumanTaskType type, int64_t targetID, int64_t keeperID);
    void PayForJob(const JobTerms& terms);
    ItemTasks& JobTasks(HumanTaskType type);
    void BeginJobTasks(HumanTaskType type);
    void BeginJobTask(const JobKind& kind, const Ref<KeeperJob>& job);
    void FinishJob(const JobKind& kind, KeeperJob& job, const Keeper& keeper);
    /// Refuses until the job's time has come and its task has run.
    void RequireJobFinished(HumanTaskType type, int64_t targetID, DateTime dueTime);

    // Collecting.cpp
    /// True when that was the last of the target's collections.
    template <class Record>
    bool ClaimCollection(HumanTaskType type, Record& record, const CellSet& emptyPos);
    void EndBuildCollect(const MapEntity& entity, const CellSet& emptyPos);

    // SpeedUps.cpp
    /// Pays the price of that much time; false when there is none or the player cannot.
    bool DoAccelerate(double remainTime, Reason reason = Reason::Out_SpeedUp);
    /// Pays for the time until `dueTime`, or refuses.
    void BuyTimeUntil(DateTime dueTime, Reason reason = Reason::Out_SpeedUp);
    void AccelerateJob(const JobKind& kind, const Keeper& keeper);
    void AccelerateZoneRepair(const Keeper& keeper);
    void AccelerateFeeding(const Keeper& keeper);

    // Crops.cpp
    std::pair<Ref<CropTileMapItem>, Row<CropTileMapItemData>> RequireCrop(const MapEntity& entity) const;
    void BeginGrowTask(int64_t instanceID);

    // Buildings.cpp
    void BeginCollect3IntervalTask(int64_t instanceID);

    // Pans.cpp
    std::pair<Ref<PanTileMapItem>, Row<RecipeData>> RequirePanOrder(int64_t instanceID) const;
    List<std::string> UnlockedRecipes() const;
    void BeginRefreshOrderTasks();
    void BeginRefreshOrderTask(int64_t instanceID);
    void CheckInitFragment();
    void CheckRecipeState();

    // DisplayZones.cpp
    List<DisplayZone> Zones() const;
    DisplayZone RequireZone(const std::string& itemID) const;
    static ZoneBlock RequireBlock(const DisplayZone& zone, int64_t number);
    void StartFixedDisplayZoneHumanTask(const std::string& itemID, int64_t keeperID);
    /// Whether every block shows its final animal.
    bool DisplayZoneEntitysAllLast(const DisplayZone& zone) const;
    void FeedCompleteZone(const DisplayZone& zone, const MapEntity& entity);
    void ShowInBlock(const DisplayZone& zone, int block, const MapEntity& entity);
    void Interaction(const DisplayZone& zone, const ZoneBlock& target, const TileMapItem& moved);
    std::optional<ZoneBlock> FindBlockShowing(const TileMapItem& item) const;
    bool CanCancelDisplay(const TileMapItem& item) const;
    /// True when the item is in no enclosure afterwards. The block that it leaves gets no more orders.
    bool TryEntityCancelDisplay(TileMapItem& item);
    void RefreshDisplayEntityPost();

    // Feeding.cpp
    void StartFeedOrderDoingHumanTask(const std::string& itemID, int64_t block, int64_t keeperID);
    void StartFeedHumanTask(const std::string& itemID, int64_t block, int64_t keeperID);
    Row<FoodData> RequireOrderedFood(const ZoneBlock& block) const;
    void BeginDisplayZoneBlockRecipeRefreshTasks();
    void BeginDisplayZoneBlockRecipeRefreshTask(const ZoneBlock& block);
    void StopDisplayZoneBlockRecipeRefreshTask(const ZoneBlock& block);

    // Anterooms.cpp
    std::pair<Ref<AnteroomTileMapItem>, Row<AnteroomItemData>> RequireAnteroom(int64_t instanceID) const;
    int VisitGold() const;
    void AllAnteroomClose();
    void ResetDailyBuild();

    // Missions.cpp
    void BeginMission();
    void CheckUnlockMissions();
    void CheckMainMissions();
    bool IsMainMissionOpen(const MainMissionItemData& row) const;
    /// Gives each open record an objective, and drops the records whose row is gone.
    template <class MissionRow>
    void BeginMissions(RecordDictionary<int, MissionMessage>& records, const GameDataSet::Table<MissionRow, int>& rows);
    void BeginDailyMissionRewards();
    void HandleMissionCompleted();
    void HandleDailyMissionCompleted();
    void ResetDailyMission();
    RecordDictionary<int, MissionMessage> GenerateDailyMissions();
    void RotateDailyMissionRewards();

    // Handbook.cpp
    void BeginHandbook();
    void CheckHandbook(const std::string& itemID);

    // Shop.cpp
    /// Saves and pushes. Only the goods of an advertisement are listed in the result.
    List<Reward> LocalAddShopItem(const ShopItemData& row);
    void ViewAdBuyShopItem(const std::string& shopItemID);
    void LocalAdBuyShopItem(const std::string& shopItemID, AdsResult result, const std::string& adItemID);
    InventoryResult GetInventoryOutOfMoneyError(CurrencyType currency) const;
    void ReplyToPurchase(InventoryResult result, const std::string& id, const std::string& error = "",
                         List<Reward> rewards = {});

    // Advertisements.cpp
    /// Made when it is missing.
    Ref<AdvertisementItemState> AdStateOf(const AdvertisementItem& row);
    static bool IsCoolingDown(const AdvertisementItem& row, const AdvertisementItemState& record);
    static bool IsUsedUpToday(const AdvertisementItem& row, const AdvertisementItemState& record);
    void CountAdView(const AdvertisementItem& row);
    List<Reward> HandleRewarded(const AdvertisementItem& row);
    void BeginInitAd();
    void ResetDailyAdState();

    // Mail.cpp
    /// Saves and pushes.
    void SendNativeSystemMail(const Row<NativeSystemMailItemData>& row, DateTime sendTime);
    void ReportMail(const SystemMailItem& mail, AnalyticsMailState action);
    void BeginCheckMail();

    const EngineLogger logger{"Ostrel.LocalServer.LocalServerService"};

    Ref<Player> player;
    Ref<Inventory> inventory;
    Ref<State> state;
    DatabaseService* database = nullptr;
    /// Null before `Init` and after `Shutdown`.
    const GameDataSet* gameData = nullptr;
    Ref<ObjectiveManager> objectiveManager;
    Random random{0};
    /// True from `BeginGame` on.
    bool waitingClaimOfflineReward = false;

    RoutineHandle dailyResetTask;
    RoutineHandle heartRefillTask;
    /// The hearts' own clock, which real time alone moves: where it stood at the start, and `App().Time().Real()` then.
    DateTime heartClockStart;
    double heartClockStartReal = 0;
    Dictionary<HumanTaskType, Ref<ItemTasks>> jobTaskDics;
    const Ref<ItemTasks> growTaskDic = New<ItemTasks>();
    const Ref<ItemTasks> collect3IntervalTaskDic = New<ItemTasks>();
    const Ref<ItemTasks> panOrderRefreshTaskDic = New<ItemTasks>();
    const Ref<TaskTable<std::string>> displayZoneBlockRecipeRefreshTaskDic = New<TaskTable<std::string>>();
};

} // namespace ostrel
