/*
 * Holds the common ground of the rules tests: a fixture that opens a new game for each test, and
 * Reports, which records what the rules send to their outer hooks. A test acts either through Ask,
 * as a client would, or directly on Rules, and then reads the mirrored state with helpers such as
 * Item and Hearts. After a direct change the mirrors may need a Sync before they show it; Place
 * does that itself. Save reaches the saved documents instead.
 */
#pragma once

#include "support/ServerTest.h"

namespace ostrel {

using Request = IServerService;
using testing::SizeIs;

/// Stands in for the layers above, and notes what the rules tell them.
class Reports final : public Object, public IRulesAnalytics, public IRulesAdvertisements, public ISystemMailModels {
public:
    // One object fills all three hooks, and the returned reference lets the test read what was
    // noted.
    static Ref<Reports> Install() {
        const auto reports = New<Reports>();
        RulesHooks& hooks = RulesHooks::Instance();
        hooks.analytics = reports;
        hooks.advertisements = reports;
        hooks.systemMailModels = reports;
        return reports;
    }

    void GetRes(AnalyticsResType, AnalyticsResReason, int, int64_t) override {}
    void ConsumeRes(AnalyticsResType, AnalyticsResReason, int, int64_t) override {}
    void SaveMergeAction(int threes, int fives) override { lines.Add(Format("Merged {0} {1}", threes, fives)); }
    void Mail(const std::string& id, AnalyticsMailType, AnalyticsMailState state) override {
        lines.Add(Format("Mail {0} {1}", id, state));
    }
    void ReportEcologyLevel(int) override {}
    void ReportLogin(const std::string&) override {}
    void ReportAdWatched(const std::string&) override {}
    void ReportFoodCooked(const std::string&) override {}

    void IntializeData(const GameDataSet::Table<AdvertisementItem>&) override {}
    // Keeps the callback instead of showing anything, so the test decides when and how the ad
    // ends. A later Show replaces it.
    void Show(const std::string&, AdsType, Callback<void(AdsResult)> callback) override { endAd = callback; }

    void AddSystemMailModel(int64_t id) override { mailModels.Add(id); }
    void RemoveSystemMailModel(int64_t id) override { mailModels.Remove(id); }
    void ClearSystemMailModels() override { mailModels.Clear(); }

    List<std::string> lines;
    List<int64_t> mailModels;
    Callback<void(AdsResult)> endAd;
};

/// A new game in the small zoo: three bushes, a keeper, a reception and rubbish; 100 gold, 20 diamonds and 5 hearts.
class RulesTest : public ServerTest {
protected:
    RulesTest() { StartGame(); }

    int64_t Place(const std::string& itemID) {
        const int64_t id = Rules().AddEntity(itemID, {4, 4})->InstanceID();
        Sync();
        return id;
    }
    IdSet PlaceSeveral(const std::string& itemID, int count) {
        IdSet ids;
        while (ids->Count() < count) {
            ids->Add(Place(itemID));
        }
        return ids;
    }
    /// Grants as a box would.
    void Grant(ItemType type, const std::string& itemID, int amount) {
        // Each grant places a box of its own and opens it with this single reward.
        EXPECT_EQ(Ask(&Request::OpenBoxTileMapItem, Place("Box"), {Reward(type, itemID, amount)}, {}), "Success");
    }
    std::string StartJob(HumanTaskType type, int64_t target, int64_t keeper = TheKeeper()) {
        return Ask(&Request::StartHumanTask, target, "", keeper, type);
    }
    // The frames after the skip let work that fell due in the meantime run.
    void Wait(double seconds) {
        Skip(TimeSpan::FromSeconds(seconds));
        RunFrames();
    }

    // The cells lie in row 5 from x = 0 on: Cells(2) is {0, 5} and {1, 5}.
    static CellSet Cells(int count) {
        CellSet cells;
        for (int x = 0; x < count; ++x) {
            cells->Add({x, 5});
        }
        return cells;
    }

    static int64_t TheKeeper() { return ItemsOf("Keeper").First(); }
    // Tests rely on an empty reference for an item that is gone.
    static Ref<TileMapItem> Item(int64_t id) { return MyInventory().TileMapItems().Get(id); }
    static int Hearts() { return MyPlayer().HeartState()->Amount(); }
    static int Health() { return MyPlayer().HealthyTreeState()->TotalValue(); }
    static int Bananas() { return MyInventory().FragmentItems().At("Banana")->Count(); }
    static DatabaseService& Save() { return DatabaseService::Instance(); }

    /// For what the small zoo does not have. It lasts until the next restart.
    template <class T>
    static T& Edit(const Row<T>& row) {
        // Changes the shared table in place, so later lookups of the row see the new value.
        return const_cast<T&>(*row);
    }
    static GameDataSet& Tables() { return GameDataSet::Instance(); }
};

} // namespace ostrel
