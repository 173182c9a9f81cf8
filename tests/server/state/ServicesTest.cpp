/*
 * Checks the server's state helpers against small hand-made data: delayed actions on a clock that
 * the test moves, levels counted from item tables, properties looked up along dotted names, and
 * generated identifiers. In the clock test the callbacks add letters to one shared string, so the
 * order of the letters is the order of firing. The level test fills the shared data tables first,
 * because the parsed documents are measured against them.
 */
#include "engine/scene/SceneObject.h"
#include "framework/binding/RelayCommand.h"
#include "gamedata/GameDataSet.h"
#include "server/state/TimeService.h"
#include "server/state/Utility.h"
#include "server/state/save/SaveDocuments.h"
#include "server/state/save/SaveHelper.h"
#include "support/EngineTest.h"

namespace ostrel {
namespace {

class ServerServicesTest : public EngineTest {};

TEST_F(ServerServicesTest, ScheduledActionsGoByRealTimeAndTheTickByGameTime) {
    SceneObject::Create("Server")->Add<TimeService>();
    const Ref<TimeService> time = TimeService::Instance();
    std::string fired;
    const auto note = [&](char letter) -> Action { return [&fired, letter] { fired += letter; }; };
    time->OnSecondEvent.Add(note('.'));

    // Made here but started only after 2.5 seconds have run, to show where its 60 seconds begin.
    Routine late = TimeService::CreateScheduledAction(note('c'), TimeSpan::FromSeconds(60));
    time->StartTask(TimeService::CreateScheduledAction(note('a'), 0));
    time->StartTask(TimeService::CreateScheduledAction(TimeService::CreateScheduledAction({}, 1.5), note('b')));
    time->StopTask(time->StartTask(TimeService::CreateScheduledAction(note('x'), 1)));
    // Even a delay of 0 does not fire inside StartTask; the action waits for the frames run next.
    EXPECT_EQ(fired, "");
    RunFor(2.5);
    EXPECT_EQ(fired, "a.b.");

    // With game time frozen the dots cease, while the wait goes on in real time: 59 seconds are
    // too few, 61 are enough.
    App().Time().SetScale(0);
    time->StartTask(std::move(late));
    Skip(TimeSpan::FromSeconds(59));
    EXPECT_EQ(fired, "a.b.") << "A wait counts from its start, not from its making";
    Skip(TimeSpan::FromSeconds(2));
    EXPECT_EQ(fired, "a.b.c");
}

TEST_F(ServerServicesTest, AWorldLineStopsAtTheFirstStepThatIsNotReached) {
    for (const char* line : {"Main", "Food"}) {
        // Level 2 is the gap in the line. Level 3 has no Count and would be met, yet must not be
        // counted past an unmet step.
        const auto row = JsonExtension::FromJson<Ref<WorldLvItemData>>(R"({"LvAndCountList": [
            {"Lv": 1, "ItemID": "A", "Count": 2}, {"Lv": 2, "ItemID": "B", "Count": 4}, {"Lv": 3, "ItemID": "A"}]})");
        GameDataSet::Instance().WorldLvItemDataDictionary.Add(*ParseEnum<RewardLineType>(line), row);
    }
    const auto inventory =
        SaveHelper::Parse<Inventory>(R"({"TileMapItems": {"1": {"ItemID": "A"}, "2": {"ItemID": "A"}},
        "PanTileMapItems": {"9": {"InstanceID": 9}, "2": {"InstanceID": 2}, "1": {"InstanceID": 1}}})");
    EXPECT_EQ(inventory->GetMainWorldLineLv(), 1);
    EXPECT_EQ(inventory->GetFeederWorldLineLv(), 0);
    // Cell 9 holds no A, and 2 comes before 1 in the pan items, so 2 is found.
    EXPECT_EQ(inventory->GetPanTileMapItem("A")->InstanceID(), 2);

    const auto state = SaveHelper::Parse<State>(R"({"LockFogStates":
        {"a": {"Unlock": true}, "b": {"Unlock": true}, "c": {"Unlock": true}, "d": {}}})");
    // Three open areas meet the 2 of level 1 but not the 4 of level 2. Opening the fourth reaches
    // level 2 and the level 3 behind it.
    EXPECT_EQ(state->GetFoodWorldLineLv(), 1);
    state->LockFogStates().At("d")->SetUnlock(true);
    EXPECT_EQ(state->GetFoodWorldLineLv(), 3);
}

class Doorbell : public Object {
    OSTREL_OBJECT(Doorbell, Object)
public:
    void Ring() {}
    Ref<Player> owner = New<Player>();
};

OSTREL_REFLECT(Doorbell) {
    OSTREL_READ_ONLY(owner);
    OSTREL_COMMANDS(Ring);
}

TEST_F(ServerServicesTest, PropertiesAreReachedByDottedPaths) {
    const auto bell = New<Doorbell>();
    // The owner is read-only, yet a value below it can be set, as only the last name of the path
    // is written.
    EXPECT_TRUE(Utility::SetPropertyValue(bell.Get(), "owner.HeartState.Amount", 4));
    EXPECT_EQ(bell->owner->HeartState()->Amount(), 4);
    EXPECT_EQ(Utility::GetPropertyValue(bell.Get(), "owner.Username"), Value());
    EXPECT_TRUE(Utility::SetPropertyValue(bell.Get(), "owner.Username", "Ada"));
    EXPECT_EQ(Utility::GetPropertyValue(bell.Get(), "owner.Username"), Value("Ada"));
    EXPECT_THAT([&] { Utility::GetPropertyValue(bell.Get(), ""); },
                testing::ThrowsMessage<ArgumentError>("propertyName is null"));

    EXPECT_EQ(Utility::FindProperty(Doorbell::StaticType(), "owner.HeartState.Amount")->name, "Amount");
    EXPECT_FALSE(Utility::FindProperty(Doorbell::StaticType(), "owner.Gold.Amount"));
    EXPECT_TRUE(Utility::GetMethod(Doorbell::StaticType(), "Ring"));
    EXPECT_FALSE(Utility::GetMethod(Doorbell::StaticType(), "owner"));
}

TEST_F(ServerServicesTest, AGuidHasTheStandardForm) {
    // The fixed 4 marks a randomly generated identifier, and the 8, 9, a or b its variant.
    EXPECT_THAT(Utility::GenerateGuidString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

} // namespace
} // namespace ostrel
