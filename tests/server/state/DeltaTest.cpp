/*
 * Checks the deltas by which documents keep their mirrors up to date, first byte by byte and then
 * with random changes. Writing a delta also marks its changes as sent, so a second write with no
 * change in between carries none, and some tests write once just to get past the full first delta.
 * The other tests cover saved text that must follow its records, failing subscribers, and deltas
 * that do not fit.
 */
#include "server/state/RandomDocuments.h"
#include "support/EngineTest.h"

#include "engine/io/Crypto.h"
#include "server/state/delta/CollectionDelta.h"
#include "server/state/save/SaveHelper.h"

namespace ostrel {
namespace {

using JsonExtension::ToJson;
using NetBufferExtension::WriteMessageDictionaryDelta;

class DeltaTest : public EngineTest {};

std::string HexOfDelta(IMessage& message) {
    BitBuffer buffer;
    message.Serialize(buffer);
    return ToHex(buffer.Data());
}

void Push(auto& document, IMessage& mirror) {
    BitBuffer buffer = document.GetMessageBuffer();
    mirror.Deserialize(buffer);
    EXPECT_EQ(buffer.RemainingBits(), 0);
}

/// A record less what a push does not carry: the absence of a text, and the order in a bubble.
std::string AsPushed(const Object& record) {
    Json fields = ParseJson(ToJson(record));
    // These stay in the document and have no place in the pushed bytes, so they would differ from
    // the mirror.
    for (const char* unpushed : {"FirstLogin", "LastLogin", "LoginCount"}) {
        fields.Remove(unpushed);
    }
    for (Json& field : fields.Children()) {
        if (field.IsNull()) {
            field.Become(Json::OfText(""));
        } else if (field.IsArray()) {
            field.Children().SortBy([](const Json& item) { return item.AsText(); });
        }
    }
    return ToJson(fields);
}

TEST_F(DeltaTest, ARecordSendsItsMaskAndThenOnlyWhatChanged) {
    const auto hearts = New<PlayerHeartMessage>();
    EXPECT_EQ(HexOfDelta(*hearts), "ff" + std::string(40, '0'));
    // A new record has its whole mask set. Afterwards capacity 5 sets bit 1, giving 02 and then
    // 05000000 with the low byte first, while amount 0 equals the value already there and is left
    // out.
    hearts->SetCapacity(5);
    hearts->SetAmount(0);
    EXPECT_EQ(HexOfDelta(*hearts), "0205000000");
    EXPECT_EQ(HexOfDelta(*hearts), "00");

    const auto site = New<CollectFixTileMapItem>();
    // Called only for its effect: it uses up the full first delta, so that the next one holds a
    // single change.
    HexOfDelta(*site);
    site->SetRewardsPool("");
    EXPECT_EQ(HexOfDelta(*site), "8000") << "Eight fields fit a byte, and an empty text differs from none";

    const auto zone = New<DisplayZoneItem>();
    EXPECT_THAT(HexOfDelta(*zone), testing::StartsWith("ffff"));
    // More than eight fields need a mask of two bytes, and this change sets one bit in the second.
    zone->SetBlockOneFeedData({7, "Soup", 1, 2});
    const std::string delta = HexOfDelta(*zone);
    EXPECT_THAT(delta, testing::StartsWith("0004"));
    EXPECT_THAT(delta, testing::EndsWith("08" + ToHex(AsBytes("HasOrder")) + "000100"));
}

TEST_F(DeltaTest, ADictionarySendsRemovedAddedAndChangedInKeyOrder) {
    RecordDictionary<int, TreeNodeItem> nodes;
    // Holds what the last push sent; the writer compares nodes with it and brings it up to date.
    RecordDictionary<int, TreeNodeItem> sent;
    const auto push = [&] {
        BitBuffer buffer;
        WriteMessageDictionaryDelta(buffer, nodes, sent);
        return ToHex(buffer.Data());
    };
    const auto hex = [](std::string_view spaced) { return ReplaceAll(spaced, " ", ""); };

    nodes.Add(7, New<TreeNodeItem>());
    nodes.Add(4, New<TreeNodeItem>());
    nodes.At(4)->SetLevel(1);
    // Three parts follow one another, each opening with a two-byte count: removed keys, added
    // records, changed records. Here none is removed and two are added, with 4 before 7 although 7
    // was added first.
    EXPECT_EQ(push(), hex("0000 0200 04000000 ff 00000000 01000000 07000000 ff 00000000 00000000 0000"));
    nodes.At(4)->SetLevel(2);
    EXPECT_EQ(push(), hex("0000 0000 0100 04000000 02 02000000"));
    // Putting another record under 7 does not count as a change to the old one: both keys are
    // removed and 7 is added again with its full mask, although the record from 4 had been sent
    // before.
    nodes.Set(7, nodes.Take(4));
    EXPECT_EQ(push(), hex("0200 04000000 07000000 0100 07000000 ff 00000000 02000000 0000"));
    EXPECT_EQ(push(), hex("0000 0000 0000"));

    // 65536 additions are one more than a two-byte count can hold, and the writer throws instead
    // of wrapping to 0.
    for (int key = 10; key < 10 + 65536; ++key) {
        nodes.Add(key, New<TreeNodeItem>());
    }
    EXPECT_THAT(push, testing::ThrowsMessage<ArgumentError>("Count exceed max value"));
}

TEST_F(DeltaTest, TheDocumentsPushTheirPartsInTheirFixedPlaces) {
    const auto player = New<Player>();
    player->GetMessageBuffer();
    player->SetGold(250);
    player->SetLoginCount(3);
    player->HeartState()->SetAmount(2);
    // Gold 250 is the fa behind the mask 08, and the hearts end the bytes with mask 01 and amount
    // 2. The login count of 3 appears nowhere.
    EXPECT_EQ(ToHex(player->GetMessageBuffer().Data()), "08fa0000000000000000000102000000");

    const auto inventory = New<Inventory>();
    // An empty dictionary takes three two-byte counts, so 96 bytes are 16 dictionaries. The offset
    // 14 * 6 below skips the first 14.
    EXPECT_EQ(inventory->GetMessageBuffer().LengthBytes(), 96);
    inventory->TileMapItems().Add(12, New<TileMapItem>());
    EXPECT_EQ(ToHex(inventory->GetMessageBuffer().Data().subspan(14 * 6, 5)), "000001000c");

    const auto state = New<State>();
    EXPECT_EQ(state->GetMessageBuffer().LengthBytes(), 102);
    state->TreeNodeItems().Add(4, New<TreeNodeItem>());
    EXPECT_EQ(ToHex(state->GetMessageBuffer().Data().subspan(10 * 6, 5)), "0000010004");
    EXPECT_THAT(ToJson(state), testing::ContainsRegex("TreeNodeItems.*TreeNodeMissions.*ZoneItems.*MissionShopping"));
    EXPECT_EQ(State::StaticType().Fields().Count(), 2 + 17) << "Every dictionary that is pushed must be saved too";
}

TEST_F(DeltaTest, RandomChangesLeaveTheMirrorsEqualToTheDocuments) {
    const auto player = New<Player>();
    const auto inventory = New<Inventory>();
    const auto state = New<State>();
    const auto playerMirror = New<PlayerMessage>();
    const auto inventoryMirror = New<InventoryMessage>();
    const auto stateMirror = New<StateMessage>();
    // Equal counts, together with each key being found in the mirror, mean equal sets of keys. An
    // ASSERT leaves only this lambda, so the round loop has to watch HasFailure itself.
    const auto expectEqual = [](const auto& table, const auto& mirror) {
        ASSERT_EQ(table.Count(), mirror.Count());
        for (const auto& [key, record] : table) {
            ASSERT_EQ(AsPushed(*record), AsPushed(*mirror.At(key)));
        }
    };

    RandomChanges changes(1);
    for (int round = 0; round < 150 && !HasFailure(); ++round) {
        for (int i = 0; i <= round % 4; ++i) {
            changes.Change(*player);
            changes.Change(*inventory);
            changes.Change(*state);
        }
        Push(*player, *playerMirror);
        Push(*inventory, *inventoryMirror);
        Push(*state, *stateMirror);
        EXPECT_EQ(AsPushed(*player), AsPushed(*playerMirror));
        ForEachInventoryTable(expectEqual, *inventory, *inventoryMirror);
        ForEachStateTable(expectEqual, *state, *stateMirror);
    }

    EXPECT_EQ(ToJson(JsonExtension::Clone(player)), ToJson(player));
    EXPECT_EQ(ToJson(JsonExtension::Clone(inventory)), ToJson(inventory));
    EXPECT_EQ(ToJson(JsonExtension::Clone(state)), ToJson(state));
}

TEST_F(DeltaTest, ASavedTextFollowsEveryChangeOfItsRecords) {
    const auto player = New<Player>();
    const auto inventory = New<Inventory>();
    const auto state = New<State>();
    const auto bubble = New<TileMapBubbleItem>();
    inventory->TileMapBubbleItems().Add(100, bubble); // Out of reach of the random changes.
    // An indented text is written field by field, whatever the records have kept.
    const auto normalized = [](const std::string& json) { return ToJson(ParseJson(json)); };
    const auto expectCurrent = [&](const Object& document) {
        // May reuse text that the records kept from an earlier round, so a change that failed to
        // discard it would show here.
        const std::string saved = ToJson(document, SaveHelper::SaveOptions);
        WriteOptions fieldByField = SaveHelper::SaveOptions;
        fieldByField.indented = true;
        ASSERT_EQ(normalized(saved), normalized(ToJson(document, fieldByField)));
    };

    RandomChanges changes(2);
    for (int round = 0; round < 100 && !HasFailure(); ++round) {
        changes.Change(*player);
        changes.Change(*inventory);
        changes.Change(*state);
        bubble->TileIDs().Add(Format("Egg{0}", round));
        expectCurrent(*player);
        expectCurrent(*inventory);
        expectCurrent(*state);
    }
    EXPECT_THAT(ToJson(*inventory), HasSubstr("Egg99"));
}

TEST_F(DeltaTest, ABubbleIsPushedWhenOnlyItsContentsChange) {
    const auto inventory = New<Inventory>();
    const auto mirror = New<InventoryMessage>();
    const auto bubble = New<TileMapBubbleItem>();
    bubble->SetTileIDs({"Egg", "Egg", "Egg"});
    inventory->TileMapBubbleItems().Add(1, bubble);
    Push(*inventory, *mirror);

    // Goes through the list and not through SetTileIDs, so the change must be noticed without a
    // setter. The last check shows that nothing is left to send afterwards.
    bubble->TileIDs().RemoveAt(0);
    Push(*inventory, *mirror);
    EXPECT_THAT(mirror->TileMapBubbleItems().At(1)->TileIDs(), ElementsAre("Egg", "Egg"));
    EXPECT_EQ(inventory->GetMessageBuffer().LengthBytes(), 96);
}

TEST_F(DeltaTest, AFailingSubscriberDoesNotEndARead) {
    const auto state = New<State>();
    const auto mirror = New<StateMessage>();
    state->MainMissions().Add(1, New<MissionMessage>());
    state->MainMissions().Add(2, New<MissionMessage>());
    Push(*state, *mirror);

    mirror->MainMissions().CollectionChanged.Add(
        [](Object&, const NotifyCollectionChangedEventArgs& change) { throw Exception(EnumName(change.Action())); });
    mirror->MainMissions().At(2)->PropertyChanged.Add(
        [](Object&, PropertyName name) { throw Exception(std::string(name.Text())); });
    state->MainMissions().At(2)->SetState(MissionState::Completed);
    state->MainMissions().At(2)->SetCurrentValue(9);
    state->MainMissions().Add(3, state->MainMissions().Take(1));
    Push(*state, *mirror);

    // The order is that of the delta, not of the changes above: 1 removed, 3 added, then the
    // fields of 2, with CurrentValue ahead of State though it was set later.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Remove"), HasSubstr("Add"), HasSubstr("CurrentValue"), HasSubstr("State")));
    EXPECT_THAT(mirror->MainMissions().Keys(), testing::UnorderedElementsAre(2, 3));
    EXPECT_EQ(mirror->MainMissions().At(2)->State(), MissionState::Completed);
}

TEST_F(DeltaTest, ADeltaThatDoesNotFitTheMirrorEndsTheRead) {
    const auto state = New<State>();
    state->RecipeStates().Add("Soup", New<RecipeState>());
    const BitBuffer addition = state->GetMessageBuffer();
    state->RecipeStates().At("Soup")->SetTimes(1);
    const BitBuffer change = state->GetMessageBuffer();

    const auto mirror = New<StateMessage>();
    // Takes a copy, so the same addition can be read twice; the second time its key is already
    // there.
    const auto read = [&](BitBuffer delta) { mirror->Deserialize(delta); };
    EXPECT_THAT([&] { read(change); }, testing::ThrowsMessage<ArgumentError>("Invalid key Soup"));
    read(addition);
    EXPECT_THROW(read(addition), ArgumentError);
}

TEST_F(DeltaTest, ASetterNotifiesWhetherOrNotItMarks) {
    const auto fog = New<LockFogState>();
    int notices = 0;
    fog->PropertyChanged.Add([&](Object&, PropertyName name) { notices += name == "Unlock"; });
    // A new record starts with its fields marked, which would hide whether the setter marks.
    // Setting false over false then notifies but leaves nothing to send.
    fog->SetDirtyFlags(0);
    fog->SetUnlock(false);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(fog->HasUnsentChanges());
}

} // namespace
} // namespace ostrel
