/*
 * Harms a save by refused renames, a process that ends mid-pass, and files or folders that go or
 * are swapped, then checks what the next start finds. Tests make a closed save or an empty folder,
 * open a game on it, do the harm, and mostly reopen and load to see what is left. PlayAPass
 * changes two documents together, so that ExpectOnePass can tell a torn pass from a whole one. A
 * FailingDisk works for as long as it lives, so its scope decides whether the writes at quit or
 * shutdown meet it too.
 */
#include "engine/io/Preferences.h"
#include "server/state/SaveFixture.h"
#include "support/FailingDisk.h"

#include <sys/wait.h>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

/// A save on a disk that fails, or on a game that is killed, at a chosen step.
class SaveDiskTest : public SaveFixture {
protected:
    // The encryption service exists only once the game is open, so the cipher is fetched after
    // Open. The fixture holds its own, because GoldIn and SaveFolder need it while games come and
    // go.
    SaveDiskTest() {
        Open();
        cipher = EncryptionService::Instance()->Codec();
    }

    /// Leaves a closed save whose player has 2 gold and whose map has no item 77.
    void MakeSave() {
        // The game that the constructor or the last round left open is closed before its folder is
        // emptied, so it cannot write into the new one.
        Quit();
        fs::remove_all(dataFolder);
        fs::create_directory(dataFolder);
        DatabaseService& database = Reopen();
        // True means that a new game was started, as it must be in an empty folder. A failed
        // ASSERT here returns from this helper only, not from the test that called it.
        ASSERT_TRUE(database.Load());
        database.playerDoc->SetGold(2);
        database.UpdateAll();
        Quit();
    }

    /// Gives the player 3 gold and the map an item 77, and writes them in one pass.
    static void PlayAPass(DatabaseService& database) {
        // Gold goes from 2 to 3 in Player.json and item 77 appears in Inventory.json, so a pass
        // written by halves shows as one change without the other.
        database.playerDoc->SetGold(3);
        // The pass may be played several times on one database, so the item is added only when it
        // is not there yet.
        if (!database.inventoryDoc->GetTileMapItem(77)) {
            database.inventoryDoc->TileMapItems().Add(77, New<TileMapItem>());
        }
        database.MarkForSave(database.inventoryDoc);
        database.UpdateAll();
    }

    /// Runs `play` in a process of its own, which ends just before its rename number `stop`, counted from 1.
    /// False when it played to its end before that.
    bool KilledAtRename(int stop, const std::function<void(DatabaseService&)>& play) {
        // A forked child keeps only the thread that called fork. The running game is therefore
        // closed first, and the child opens one with threads of its own.
        Quit();
        const pid_t game = fork();
        if (game == 0) {
            // Atomic, because the save's worker renames on its own thread. The disk is in place
            // before Reopen, so renames made while opening and loading are counted as well.
            std::atomic<int> renames = 0;
            FailingDisk disk;
            disk.stopsBefore = [&](const Path&, const Path&) { return ++renames == stop; };
            play(Reopen());
            // Status 1 says that `play` came to its end, and the parent reads 0 as killed at the
            // rename. With _exit the child neither returns into the test run nor runs exit
            // handlers.
            _exit(1);
        }
        int status = 0;
        waitpid(game, &status, 0);
        // WEXITSTATUS means something only for a process that exited. A child that died of a
        // signal fails here and is not mistaken for a planned stop.
        EXPECT_TRUE(WIFEXITED(status));
        // Undoes the Quit above. Callers go on with Open, since the restart is already done.
        Restart();
        return WEXITSTATUS(status) == 0;
    }

    int64_t GoldIn(const Path& name) const {
        // Stays -1 when Read never calls back, a value that no test here expects of a save.
        int64_t gold = -1;
        SaveHelper::Read(dataFolder / name, *cipher,
                         [&](std::string_view json) { gold = SaveHelper::Parse<Player>(json)->Gold(); });
        return gold;
    }

    /// A pass of the games below grants 1 gold and puts item 77 on the map, or neither.
    void ExpectOnePass(const DatabaseService& database) {
        // The item decides which gold is right: with it 3, without it 2. Gold 3 without the item,
        // or 2 with it, is a mixed pass.
        const bool hasItem = database.inventoryDoc->GetTileMapItem(77) != nullptr;
        EXPECT_EQ(database.playerDoc->Gold(), hasItem ? 3 : 2) << "The gold and the map are of one pass";
        EXPECT_FALSE(fs::exists(dataFolder / "UnusableSave1"));
    }

    std::optional<AesCipher> cipher;
};

TEST_F(SaveDiskTest, AKillBetweenTheRenamesOfAPassLeavesTheWholePassOrTheOneBefore) {
    int stops = 0;
    // Has no upper bound: it ends at the first number that the game never reaches. With six
    // renames, stops 1 to 6 kill it and round 7 plays to its end.
    for (int stop = 1;; ++stop) {
        SCOPED_TRACE(stop);
        MakeSave();
        const bool killed = KilledAtRename(stop, [](DatabaseService& database) {
            database.Load();
            PlayAPass(database);
        });
        DatabaseService& database = Open();
        // False means that the save was taken up. A new game started in its place would be true.
        ASSERT_FALSE(database.Load());
        ExpectOnePass(database);
        TakeWarnings();
        // Leaves only after the checks, so that the round without a kill is checked too.
        if (!killed) {
            break;
        }
        ++stops;
    }
    // Were no rename counted, the loop would end in its first round with 0 stops and prove
    // nothing; this bound rules that out.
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
        // The result is not checked: depending on the stop, the folder holds a whole first pass or
        // too little to be a save. Both must give the gold of a new player.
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
        // Returns the disk that does the harm, or null when the change to the folder is itself the
        // harm.
        std::function<std::unique_ptr<FailingDisk>()> harm;
        std::function<void()> mend;
        const char* reason;
        /// The file that the player is told of, so as to move it away.
        std::string file;
        /// What the player is told once it is mended: a Player.json moved away has gone, and the whole save is
        /// written again.
        SaveReport::Kind mended;
    } cases[] = {
        {"a read-only disk", [] { return std::make_unique<FailingDisk>([](const Path&) { return true; }, EROFS); },
         nullptr, "Read-only file system", "", SaveReport::Kind::Saved},
        {"a folder in the place of Player.json",
         [&] {
             fs::remove(dataFolder / "Player.json");
             fs::create_directory(dataFolder / "Player.json");
             return std::unique_ptr<FailingDisk>();
         },
         [&] { fs::remove(dataFolder / "Player.json"); }, "Is a directory", (dataFolder / "Player.json").string(),
         SaveReport::Kind::FilesMade},
    };
    for (const auto& [name, harm, mend, reason, file, mended] : cases) {
        SCOPED_TRACE(name);
        MakeSave();
        DatabaseService& database = Reopen();
        ASSERT_FALSE(database.Load());
        // Done after Load, so that the game starts from a sound save and only its writing fails.
        std::unique_ptr<FailingDisk> disk = harm();
        const std::string inventoryBefore = Contents("Inventory.json");
        // Five failing passes, so that an error told at each one would be counted five times
        // below.
        for (int pass = 0; pass < 5; ++pass) {
            PlayAPass(database);
        }
        const SaveReport failing = database.Report();
        EXPECT_EQ(failing.kind, SaveReport::Kind::Failing);
        EXPECT_EQ(failing.reason, reason);
        EXPECT_EQ(failing.folder, dataFolder.string());
        EXPECT_EQ(failing.file, file);
        EXPECT_EQ(Contents("Inventory.json"), inventoryBefore) << "Nothing of a failed pass is written";
        const List<std::string> errors = TakeErrors();
        EXPECT_EQ(errors.Where([&](const std::string& line) { return line.find(reason) != std::string::npos; }).Count(),
                  1)
            << "Once";

        // Ends the failing disk. Nothing is played after this, so the 3 gold found later can only
        // come from what the game kept of the failed passes.
        disk.reset();
        if (mend) {
            mend();
        }
        database.Shutdown();
        EXPECT_EQ(database.Report().kind, mended);
        // The serial grows with a newer report, which tells it from the failing one even where the
        // kinds might be alike.
        EXPECT_GT(database.Report().serial, failing.serial);
        TakeWarnings();
        DatabaseService& next = Reopen();
        ASSERT_FALSE(next.Load());
        EXPECT_EQ(next.playerDoc->Gold(), 3);
        EXPECT_NE(next.inventoryDoc->GetTileMapItem(77), nullptr);
    }
}

// As on a disk that turns read-only after an error: from the refused rename on, every rename fails until the quit.
TEST_F(SaveDiskTest, ARenameRefusedInAPassLeavesTheWholePassOrTheOneBefore) {
    int refusals = 0;
    for (int refused = 1;; ++refused) {
        SCOPED_TRACE(refused);
        MakeSave();
        DatabaseService& database = Reopen();
        ASSERT_FALSE(database.Load());
        bool failed = false;
        {
            std::atomic<int> renames = 0;
            FailingDisk disk;
            // With `>=` the renames after the refused one fail too. For refused = 3, renames 1 and
            // 2 succeed and 3, 4 and so on are refused.
            disk.refusesRename = [&](const Path&, const Path&) { return ++renames >= refused; };
            PlayAPass(database);
            // Read before Quit ends the game. The disk outlives the Quit, so a last try at writing
            // is refused as well.
            failed = database.Report().kind == SaveReport::Kind::Failing;
            Quit();
        }
        TakeErrors();

        DatabaseService& next = Reopen();
        ASSERT_FALSE(next.Load());
        ExpectOnePass(next);
        EXPECT_THAT(TakeErrors(), ElementsAre());
        TakeWarnings();
        // No failure means that the pass needed fewer renames than `refused`, so larger numbers
        // would bring nothing new.
        if (!failed) {
            break;
        }
        ++refusals;
    }
    EXPECT_GE(refusals, 6) << "Each file and its backup is renamed";
}

// With nothing marked, as in a long dialogue: the worker's look finds the file gone.
TEST_F(SaveDiskTest, AFileOfTheSaveThatGoesWhileTheGameRunsIsWrittenAgainWithTheWholeSave) {
    const List<List<std::string>> removals = {
        {"Version.json", "_Version.json", "Preferences.json"}, {"State.json", "_State.json"}, {"Metadata.json"}};
    for (const List<std::string>& names : removals) {
        SCOPED_TRACE(names.First());
        MakeSave();
        DatabaseService& database = Reopen();
        ASSERT_FALSE(database.Load());
        Preferences::Instance().SetInt("sound", 0);
        Preferences::Instance().Save();
        // Preferences.json must be on the disk before the removal, and in the rounds that leave it
        // alone too, as it is looked for at the end of each.
        Preferences::Instance().Flush();
        for (const std::string& name : names) {
            fs::remove(dataFolder / name);
        }
        RunFor(3);
        EXPECT_TRUE(WaitForReport(database, SaveReport::Kind::FilesMade));
        Preferences::Instance().Flush();
        for (const char* name :
             {"Player.json", "Inventory.json", "State.json", "Version.json", "Metadata.json", "Preferences.json"}) {
            EXPECT_TRUE(fs::exists(dataFolder / name)) << name;
        }
        // One warning for the whole round, even where three files were removed.
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("had gone from")));

        DatabaseService& next = Reopen();
        ASSERT_FALSE(next.Load());
        EXPECT_EQ(next.playerDoc->Gold(), 2);
        EXPECT_FALSE(fs::exists(dataFolder / "UnusableSave1"));
    }
}

TEST_F(SaveDiskTest, AFolderThatGoesJustAsAPassBeginsIsMadeAgainWithTheWholeSave) {
    MakeSave();
    DatabaseService& database = Reopen();
    ASSERT_FALSE(database.Load());
    {
        std::atomic<bool> removed = false;
        FailingDisk disk;
        disk.beforeMakeAgain = [&](const Path& folder) {
            // Only the first call removes the folder. Without the flag, each new try at making it
            // would lose it again.
            if (!removed.exchange(true)) {
                fs::remove_all(folder);
            }
        };
        database.playerDoc->SetGold(7);
        database.MarkForSave(database.playerDoc);
        database.Shutdown();
    }
    EXPECT_EQ(database.Report().kind, SaveReport::Kind::FolderMade);
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("made again")));

    DatabaseService& next = Reopen();
    ASSERT_FALSE(next.Load());
    EXPECT_EQ(next.playerDoc->Gold(), 7);
    EXPECT_FALSE(fs::exists(dataFolder / "UnusableSave1"));
}

// As a player restoring a backup folder while a pass is under way: the rest of the pass still lands in this copy's
// folder, under whatever name it now has, and the other game's folder gets none of it.
TEST_F(SaveDiskTest, AFolderSwappedInTheMiddleOfAPassGetsNothingOfIt) {
    MakeSave();
    const Path other = dataFolder.string() + "-other";
    const Path mine = dataFolder.string() + "-mine";
    // Copied while no game is open. Without the recursive option, fs::copy takes the files
    // directly in the folder and no subfolders.
    fs::copy(dataFolder, other);
    DatabaseService& database = Reopen();
    ASSERT_FALSE(database.Load());
    Dictionary<std::string, std::string> otherSave;
    for (const fs::directory_entry& entry : fs::directory_iterator(other)) {
        otherSave.Add(entry.path().filename().string(), ReadFile(entry.path()).value_or(""));
    }
    {
        FailingDisk disk;
        // Holds the worker at its writes. Declared after the disk, the lock is released before the
        // disk is destroyed, also when the ASSERT below leaves early.
        std::unique_lock paused(disk.pause);
        database.playerDoc->SetGold(7);
        database.MarkForSave(database.playerDoc);
        RunFrames(1);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (disk.writesAsked == 0 && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GT(disk.writesAsked, 0) << "The pass has begun";
        // The order matters: a folder cannot be renamed onto one that still holds files, so the
        // game's own is moved off first.
        fs::rename(dataFolder, mine);
        fs::rename(other, dataFolder);
        // Released before Shutdown, which needs the held pass to go on to its end.
        paused.unlock();
        database.Shutdown();
    }
    for (const auto& [name, contents] : otherSave) {
        EXPECT_EQ(Contents(name), contents) << name;
    }
    EXPECT_EQ(GoldIn(mine / "Player.json"), 7);
    TakeErrors();
    TakeWarnings();
    Quit();
    // It lies beside the data folder, not in it, so it is removed here, after the game using it
    // has quit.
    fs::remove_all(mine);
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
    // The same path with the same contents, yet a different folder, so neither the name nor the
    // files can tell the game of the change.
    fs::remove_all(dataFolder);
    fs::create_directory(dataFolder);
    for (const auto& [name, contents] : otherSave) {
        Put(name, contents);
    }
    // The temporary takes the folder and gives it up at once. That it can shows that the running
    // game's lock is on the old folder, not on the path.
    EXPECT_NO_THROW(SaveFolder(dataFolder, *cipher)) << "Another copy may take the new folder";

    PlayAPass(database);
    database.Shutdown();
    EXPECT_EQ(database.Report().kind, SaveReport::Kind::FolderReplaced);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("another has taken its place")));
    // The pass would have changed the gold and the map, so equal bytes show that nothing was
    // written here.
    for (const auto& [name, contents] : otherSave) {
        EXPECT_EQ(Contents(name), contents) << name;
    }
}

} // namespace
} // namespace ostrel
