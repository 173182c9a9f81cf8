#include "server/state/SaveFixture.h"
#include "support/FailingDisk.h"

#include <sys/wait.h>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

/// A save on a disk that fails, or on a game that is killed, at a chosen step.
class SaveDiskTest : public SaveFixture {
protected:
    SaveDiskTest() {
        Open();
        cipher = EncryptionService::Instance()->Codec();
    }

    /// Leaves a closed save whose player has 2 gold and whose map has no item 77.
    void MakeSave() {
        Quit();
        fs::remove_all(dataFolder);
        fs::create_directory(dataFolder);
        DatabaseService& database = Reopen();
        ASSERT_TRUE(database.Load());
        database.playerDoc->SetGold(2);
        database.UpdateAll();
        Quit();
    }

    /// Gives the player 3 gold and the map an item 77, and writes them in one pass.
    static void PlayAPass(DatabaseService& database) {
        database.playerDoc->SetGold(3);
        if (!database.inventoryDoc->GetTileMapItem(77)) {
            database.inventoryDoc->TileMapItems().Add(77, New<TileMapItem>());
        }
        database.MarkForSave(database.inventoryDoc);
        database.UpdateAll();
    }

    /// Runs `play` in a process of its own, which ends just before its rename number `stop`, counted from 1.
    /// False when it played to its end before that.
    bool KilledAtRename(int stop, const std::function<void(DatabaseService&)>& play) {
        Quit();
        const pid_t game = fork();
        if (game == 0) {
            std::atomic<int> renames = 0;
            FailingDisk disk;
            disk.stopsBefore = [&](const Path&, const Path&) { return ++renames == stop; };
            play(Reopen());
            _exit(1);
        }
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        Restart();
        return WEXITSTATUS(status) == 0;
    }

    int64_t GoldIn(const Path& name) const {
        int64_t gold = -1;
        SaveHelper::Read(dataFolder / name, *cipher,
                         [&](std::string_view json) { gold = SaveHelper::Parse<Player>(json)->Gold(); });
        return gold;
    }

    std::optional<AesCipher> cipher;
};

TEST_F(SaveDiskTest, AKillBetweenTheRenamesOfAPassLeavesTheWholePassOrTheOneBefore) {
    int stops = 0;
    for (int stop = 1;; ++stop) {
        SCOPED_TRACE(stop);
        MakeSave();
        const bool killed = KilledAtRename(stop, [](DatabaseService& database) {
            database.Load();
            PlayAPass(database);
        });
        DatabaseService& database = Open();
        ASSERT_FALSE(database.Load());
        const bool hasItem = database.inventoryDoc->GetTileMapItem(77) != nullptr;
        EXPECT_EQ(database.playerDoc->Gold(), hasItem ? 3 : 2) << "The gold and the map are of one pass";
        EXPECT_FALSE(fs::exists(dataFolder / "UnusableSave1"));
        TakeWarnings();
        if (!killed) {
            break;
        }
        ++stops;
    }
    EXPECT_GE(stops, 6) << "Each file and its backup is renamed";
}

TEST_F(SaveDiskTest, ANewGameKilledInItsFirstPassIsANewGameAgain) {
    for (int stop = 1;; ++stop) {
        SCOPED_TRACE(stop);
        Quit();
        fs::remove_all(dataFolder);
        fs::create_directory(dataFolder);
        const bool killed = KilledAtRename(stop, [](DatabaseService& database) {
            database.Load();
            database.UpdateAll();
        });
        DatabaseService& database = Open();
        database.Load();
        EXPECT_EQ(database.playerDoc->Gold(), newPlayerGold);
        EXPECT_FALSE(fs::exists(dataFolder / "UnusableSave1"));
        EXPECT_THAT(TakeErrors(), ElementsAre());
        TakeWarnings();
        if (!killed) {
            break;
        }
    }
}

TEST_F(SaveDiskTest, ASaveThatCannotBeWrittenIsToldOnceKeptAndWrittenWhenMended) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<FailingDisk>()> harm;
        std::function<void()> mend;
        const char* reason;
    } cases[] = {
        {"a read-only disk", [] { return std::make_unique<FailingDisk>([](const Path&) { return true; }, EROFS); },
         nullptr, "Read-only file system"},
        {"a folder in the place of Player.json",
         [&] {
             fs::remove(dataFolder / "Player.json");
             fs::create_directory(dataFolder / "Player.json");
             return std::unique_ptr<FailingDisk>();
         },
         [&] { fs::remove(dataFolder / "Player.json"); }, "Is a directory"},
    };
    for (const auto& [name, harm, mend, reason] : cases) {
        SCOPED_TRACE(name);
        MakeSave();
        DatabaseService& database = Reopen();
        ASSERT_FALSE(database.Load());
        std::unique_ptr<FailingDisk> disk = harm();
        const std::string inventoryBefore = Contents("Inventory.json");
        for (int pass = 0; pass < 5; ++pass) {
            PlayAPass(database);
        }
        const SaveReport failing = database.Report();
        EXPECT_EQ(failing.kind, SaveReport::Kind::Failing);
        EXPECT_EQ(failing.reason, reason);
        EXPECT_EQ(failing.folder, dataFolder.string());
        EXPECT_EQ(Contents("Inventory.json"), inventoryBefore) << "Nothing of a failed pass is written";
        const List<std::string> errors = TakeErrors();
        EXPECT_EQ(errors.Where([&](const std::string& line) { return line.find(reason) != std::string::npos; }).Count(),
                  1)
            << "Once";

        disk.reset();
        if (mend) {
            mend();
        }
        database.Shutdown();
        EXPECT_EQ(database.Report().kind, SaveReport::Kind::Saved);
        EXPECT_GT(database.Report().serial, failing.serial);
        DatabaseService& next = Reopen();
        ASSERT_FALSE(next.Load());
        EXPECT_EQ(next.playerDoc->Gold(), 3);
        EXPECT_NE(next.inventoryDoc->GetTileMapItem(77), nullptr);
    }
}

TEST_F(SaveDiskTest, AFolderPutInThePlaceOfTheLockedOneIsLeftAlone) {
    MakeSave();
    DatabaseService& database = Reopen();
    ASSERT_FALSE(database.Load());
    Dictionary<std::string, std::string> otherSave;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder)) {
        if (entry.is_regular_file()) {
            otherSave.Add(entry.path().filename().string(), Contents(entry.path().filename()));
        }
    }
    fs::remove_all(dataFolder);
    fs::create_directory(dataFolder);
    for (const auto& [name, contents] : otherSave) {
        Put(name, contents);
    }
    EXPECT_NO_THROW(SaveFolder(dataFolder, *cipher)) << "Another copy may take the new folder";

    PlayAPass(database);
    database.Shutdown();
    EXPECT_EQ(database.Report().kind, SaveReport::Kind::FolderReplaced);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("another has taken its place")));
    for (const auto& [name, contents] : otherSave) {
        EXPECT_EQ(Contents(name), contents) << name;
    }
}

} // namespace
} // namespace ostrel
