/*
 * Checks the client's copy of the player without a scene or a running game. Changes reach it
 * either as a delta pushed through ClientService, which makes the model announce the properties
 * that changed, or by setting values directly on the message it reads from. The fixture collects
 * the announcements in one list that Push empties each time.
 */
#include "client/panels/PlayerCharacter.h"

#include "server/link/ClientService.h"
#include "server/state/Player.h"
#include "support/EngineTest.h"

namespace ostrel {
namespace {

class PlayerModel : public EngineTest {
protected:
    // The handler is added after CreateInstance, so nothing announced while the instance is
    // created gets into the list.
    PlayerModel() {
        GameDataSet::Instance().Init();
        Model().CreateInstance();
        Model().PropertyChanged.Add([this](Object&, PropertyName name) {
            notices.Add(name.IsAll() ? "everything" : std::string(name.Text()));
        });
    }

    static PlayerCharacter& Model() { return PlayerCharacter::Instance(); }

    /// Pushes what `change` does to the server's player, and gives what the model announced.
    List<std::string> Push(const std::function<void(Player&)>& change) {
        const Ref<Player> player = New<Player>();
        // The first buffer is dropped, so that the one taken after `change` holds only what
        // `change` did.
        player->GetMessageBuffer();
        change(*player);
        BitBuffer delta = player->GetMessageBuffer();
        ClientService::Instance().RaisePushPlayerDataEvent(delta);
        // Hands over the notices and empties the list, so that the next push starts from nothing.
        return std::exchange(notices, {});
    }

    List<std::string> notices;
};

// Pushes still arrive under the lock; only announcements are held back. Gold 9 and 3 hearts come
// in unannounced and can be read afterwards. Two locks and two unlocks give a single "everything".
TEST_F(PlayerModel, TheLockHoldsTheCountersStillUntilItIsLifted) {
    EXPECT_THAT(Push([](Player& player) { player.SetGold(5); }), ElementsAre("Gold", "ViewGold"));

    Model().LockPlayerMessage(true);
    Model().LockPlayerMessage(true);
    EXPECT_THAT(Push([](Player& player) { player.SetGold(9); }), ElementsAre());
    EXPECT_THAT(Push([](Player& player) { player.HeartState()->SetAmount(3); }), ElementsAre());
    EXPECT_THAT(Push([](Player& player) { player.HeartState()->SetCapacity(80); }), ElementsAre("ViewHeart"));
    // The trees' counters are not held.
    EXPECT_THAT(Push([](Player& player) { player.HealthyTreeState()->SetHealthyValue(4); }),
                ElementsAre("HealthyValue"));

    Model().LockPlayerMessage(false);
    Model().LockPlayerMessage(false);
    EXPECT_THAT(notices, ElementsAre("everything"));
    EXPECT_EQ(Model().Gold(), 9);
    EXPECT_EQ(Model().ViewHeart(), "3/80");
}

TEST_F(PlayerModel, LargeAmountsGetUnits) {
    // Gold keeps its digits at 10,000 where diamonds already take a unit. 1234567 is 1,234.6
    // thousands for gold, but 1.2 millions for diamonds.
    const struct {
        int64_t amount;
        const char* gold;
        const char* diamonds;
    } cases[] = {{9999, "9,999", "9999"}, {10000, "10,000", "10.0A"}, {1234567, "1,234.6A", "1.2B"}};
    for (const auto& [amount, gold, diamonds] : cases) {
        Model().PlayerMsg()->SetGold(amount);
        Model().PlayerMsg()->SetDiamond(amount);
        EXPECT_EQ(Model().ViewGold(), gold);
        EXPECT_EQ(Model().ViewDiamond(), diamonds);
    }
}

TEST_F(PlayerModel, ProgressCountsFromTheLevelBelowAndIsFullPastTheTable) {
    const Ref<EcologyTreeMessage> tree = Model().PlayerMsg()->EcologyTreeState();
    // Read while the first level is current, as MaxEcology changes with the level. If the levels
    // ended at 20 and 60, a value of 21 would read "1/40".
    const int firstLevelEnd = Model().MaxEcology();
    tree->SetEcologyLevel(2);
    tree->SetEcologyValue(firstLevelEnd + 1);
    EXPECT_EQ(Model().EcologyValuePro(), Format("1/{0}", Model().MaxEcology() - firstLevelEnd));

    // The table has no such level, and progress then counts as full.
    tree->SetEcologyLevel(5000);
    EXPECT_EQ(Model().EcologyProgress(), 1);
}

TEST_F(PlayerModel, StoredPoolsAreSplitIntoNumbers) {
    EXPECT_THAT(PlayerCharacter::SplitLong("12_7_30"), ElementsAre(12, 7, 30));
    EXPECT_THAT(PlayerCharacter::SplitLong(""), ElementsAre());
    // Malformed text throws instead of giving the numbers that could be read.
    EXPECT_THROW(PlayerCharacter::SplitLong("12__x"), FormatError);
}

} // namespace
} // namespace ostrel
