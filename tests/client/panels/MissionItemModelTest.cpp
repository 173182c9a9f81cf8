/*
 * Tests how a mission presents itself: its progress, its count, its description and its place in
 * the list. The models are built directly from a table row and a record, without a launched game.
 * The plain and the main model share one record where their texts are compared.
 */
#include "client/panels/missions/MissionItemModel.h"

#include "client/panels/missions/MainMissionItemModel.h"
#include "engine/io/Resources.h"
#include "gamedata/GameDataSet.h"
#include "support/EngineTest.h"

namespace ostrel {
namespace {

class MissionItemModelTest : public EngineTest {
protected:
    MissionItemModelTest() { GameDataSet::Instance().Init(); }

    /// Five are wanted, which is shown as ten.
    static Ref<MainMissionItemData> MakeRow() {
        const auto row = New<MainMissionItemData>();
        row->Type = KPIType::ComposeObject;
        row->TargetValue = 5;
        row->DisPlayTargetValue = 10;
        return row;
    }

    static Ref<MissionMessage> MakeRecord(MissionState state, int value) {
        const auto record = New<MissionMessage>();
        record->SetState(state);
        record->SetCurrentValue(value);
        return record;
    }
};

TEST_F(MissionItemModelTest, ShowsItsProgressAndSortsByIt) {
    struct Case {
        MissionState state;
        int value;
        float progress;
        const char* plain;
        const char* main;
    };
    // Progress divides by the target of 5, while the text counts up to 10: a value of 3 gives 3/5
    // = 0.6 and 3/10. Progress is not capped, so 7 gives 1.4, yet the text of a claimed mission
    // shows the full 10/10. A completed one has progress 1 even with a value of 1.
    const List<Case> inListOrder = {
        {MissionState::Completed, 1, 1, "1/10", "1/10"},
        {MissionState::Uncompleted, 3, 0.6f, "3/10", "<Color=red>3</color>/10"},
        {MissionState::Lock, 0, 0.001f, "0/10", "<Color=red>0</color>/10"},
        {MissionState::Claimed, 7, 1.4f, "10/10", "10/10"},
    };
    Ref<MissionItemModel> before;
    for (const Case& row : inListOrder) {
        const auto plain = New<MissionItemModel>(MakeRow(), MakeRecord(row.state, row.value));
        const auto main = New<MainMissionItemModel>(MakeRow());
        main->SetMessage(plain->NestMessage());
        EXPECT_FLOAT_EQ(plain->Progress(), row.progress);
        EXPECT_EQ(plain->ProgressDesc(), row.plain);
        EXPECT_EQ(main->ProgressDesc(), row.main);
        // Neighbouring rows are compared both ways. Claimed comes last in spite of the highest
        // progress, so the state weighs more.
        EXPECT_TRUE(!before || (before->CompareTo(*plain) < 0 && plain->CompareTo(*before) > 0)) << row.plain;
        before = plain;
    }
}

TEST_F(MissionItemModelTest, ATextMayNameTheTargetOrBothValues) {
    Resources::Instance().Provide("Data/Client/Languages_Key", R"({"Keys": [{"id": 1000, "key": "One"},
                                                                            {"id": 1001, "key": "Both"}]})");
    Resources::Instance().Provide("Data/Client/Languages_ENU", R"({"Values": [{"id": 1000, "value": "Get {0}"},
                                                                              {"id": 1001, "value": "{0} of {1}"}]})");
    // {0} means the target when it stands alone, and the current value when {1} is there to take
    // the target. Both texts use the target of 5, not the 10 of the count.
    for (const auto& [key, text] : {std::pair("One", "Get 5"), std::pair("Both", "2 of 5")}) {
        const auto row = MakeRow();
        row->Description = key;
        EXPECT_EQ(New<MissionItemModel>(row, MakeRecord(MissionState::Uncompleted, 2))->Description(), text);
    }
}

TEST_F(MissionItemModelTest, AMergeMissionNeedNotNameAnItem) {
    // Neither ID leads to a handbook entry, and CheckHandbook has to accept both and leave the
    // current one empty.
    for (const int targetID : {0, 987654}) {
        const auto row = MakeRow();
        row->TargetID = targetID;
        const auto mission = New<MainMissionItemModel>(row);
        mission->CheckHandbook();
        EXPECT_FALSE(mission->CurrentHandbook());
    }
}

} // namespace
} // namespace ostrel
