/*
 * Kills a saving game 200 times and checks what its files hold after each kill. A forked child
 * loads the save and then keeps writing documents built from a rising number in shared memory,
 * until the parent kills it after a random delay. The parent loads the files, reads a number back
 * from each document and rebuilds the expected document from it for comparison.
 */
#include "server/state/SaveFixture.h"

#include <csignal>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrel {
namespace {

using JsonExtension::ToJson;

/// Every document that the dying game writes follows from one number, which it also holds.
struct Documents {
    // Number 57 gives 399 gold and 50 + 7 = 57 items and missions, with instance IDs from 57 to
    // 113. The item at key 0 carries the number itself, from which the test recovers it.
    explicit Documents(int number) {
        player->SetLoginCount(number);
        player->SetGold(number * 7);
        state->SetTutorialState(number);
        for (int i = 0; i < 50 + number % 50; ++i) {
            const auto item = New<TileMapItem>();
            item->SetInstanceID(number + i);
            inventory->TileMapItems().Add(i, item);
            state->MainMissions().Add(number + i, New<MissionMessage>());
        }
    }

    void MarkIn(DatabaseService& database) const {
        database.MarkForSave(player);
        database.MarkForSave(inventory);
        database.MarkForSave(state);
    }

    Ref<Player> player = New<Player>();
    Ref<Inventory> inventory = New<Inventory>();
    Ref<State> state = New<State>();
};

class LongCrashTest : public SaveFixture {
protected:
    /// In a process of its own, which tells the last number that it has used.
    [[noreturn]] void SaveUntilKilled(std::atomic<int>& lastNumber) {
        DatabaseService& database = Reopen();
        if (database.Load()) {
            _exit(1);
        }
        for (;; RunFrames()) {
            // The number rises before its documents exist, so no file can hold one above
            // lastNumber.
            Documents(++lastNumber).MarkIn(database);
        }
    }
};

TEST_F(LongCrashTest, AKillAtAnyMomentLeavesDocumentsThatWereReallyWritten) {
    // Shared and anonymous, so the child's count reaches the parent and outlives the kill.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& lastNumber = *new (shared) std::atomic<int>(1);
    Open().Load();
    Documents(1).MarkIn(DatabaseService::Instance());

    Random random(5);
    std::array<int, 3> saved{1, 1, 1};
    for (int kills = 0; kills < 200; ++kills) {
        Quit();
        const int before = lastNumber;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            SaveUntilKilled(lastNumber);
        }
        int status = 0;
        // The first increment shows that the child has loaded its save. Until then waitpid returns
        // 0 while the child runs, and its process ID if it has exited.
        while (lastNumber == before) {
            ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "The game did not load its save";
            usleep(100);
        }
        usleep(random.Range(0, 30'000));
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        DatabaseService& database = Reopen();
        ASSERT_FALSE(database.Load());
        // Each document is judged by its own number, so after a kill they may stem from different
        // saves, such as 41, 40 and 41.
        const std::array<int, 3> found{database.playerDoc->LoginCount(),
                                       static_cast<int>(database.inventoryDoc->GetTileMapItem(0)->InstanceID()),
                                       database.stateDoc->TutorialState()};
        ASSERT_EQ(ToJson(database.playerDoc), ToJson(Documents(found[0]).player));
        ASSERT_EQ(ToJson(database.inventoryDoc), ToJson(Documents(found[1]).inventory));
        ASSERT_EQ(ToJson(database.stateDoc), ToJson(Documents(found[2]).state));
        for (size_t i = 0; i < found.size(); ++i) {
            ASSERT_GE(found[i], saved[i]) << "A document went back";
            ASSERT_LE(found[i], lastNumber);
        }
        saved = found;
    }
    EXPECT_THAT(saved, testing::Each(testing::Gt(1))) << "The game never got as far as writing";
    munmap(shared, sizeof(int));
}

} // namespace
} // namespace ostrel
