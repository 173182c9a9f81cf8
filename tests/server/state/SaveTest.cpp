/*
 * Plays whole rounds of save, harm and restart, and checks what a game finds when it loads: the
 * newest documents, a backup, or a new game with the old files set aside. MakeSave leaves a closed
 * save with different gold in Player.json and its backup, so the gold after a load tells which
 * copy was read. Tests then damage files, either raw with Put or properly sealed with PutJson, and
 * reopen. Load returns true when a new player's game was started and false when the save was taken
 * up, with its older format too. Errors are collected with TakeErrors and matched against the
 * cause.
 */
#include "server/state/SaveFixture.h"

#include "engine/io/Preferences.h"
#include "engine/net/Device.h"

#include <csignal>
#include <sys/resource.h>

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using testing::Not;

// The main files only; a backup has the same name with "_" before it.
const List<std::string> documentFiles = {"Player.json", "Inventory.json", "State.json", "Version.json",
                                         "Metadata.json"};

class SaveTest : public SaveFixture {
protected:
    // The game is opened first, because the cipher comes from a service that exists only then.
    // This game stays open until a test quits or reopens it, and so holds the data folder.
    SaveTest() {
        Open();
        cipher = EncryptionService::Instance()->Codec();
    }

    /// Leaves a closed save whose player has 2 gold, and had 1 in the backup.
    void MakeSave() {
        Quit();
        // Empties the folder but keeps the folder itself.
        for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder)) {
            fs::remove_all(entry);
        }
        DatabaseService& database = Reopen();
        ASSERT_TRUE(database.Load());
        // Two passes, because a backup is the file of the pass before: the first writes 1, the
        // second moves that to _Player.json and writes 2.
        for (const int gold : {1, 2}) {
            database.playerDoc->SetGold(gold);
            database.UpdateAll();
        }
        Quit();
    }

    // Seals the text as the game does, so that it passes the verification and its contents alone
    // decide what happens.
    void PutJson(const Path& name, std::string_view json) const { Put(name, SaveHelper::Seal(json, *cipher)); }
    std::string JsonOf(const Path& name) const {
        // Stays empty when Read hands over no text. The view is copied here, so the result does
        // not depend on the reader's buffer.
        std::string text;
        SaveHelper::Read(dataFolder / name, *cipher, [&](std::string_view json) { text = json; });
        return text;
    }
    int64_t GoldIn(const Path& name) const { return SaveHelper::Parse<Player>(JsonOf(name))->Gold(); }

    std::optional<AesCipher> cipher;
};

TEST_F(SaveTest, WhatWasMarkedIsThereAfterARestart) {
    DatabaseService& database = DatabaseService::Instance();
    ASSERT_TRUE(database.Load());
    EXPECT_EQ(database.playerDoc->Gold(), newPlayerGold);
    // The largest key of its type. A reader that went through a double would round it to 2^63 and
    // lose the entry; the flag of UINT64_MAX below checks the same for unsigned values.
    database.inventoryDoc->HumanTileMapItems().Add(INT64_MAX, New<HumanTileMapItem>());
    database.MarkForSave(database.inventoryDoc);
    database.stateDoc->SetTutorialFlag(UINT64_MAX);
    database.stateDoc->MainMissions().Add(3, New<MissionMessage>());
    database.MarkForSave(database.stateDoc);
    // Marks far faster than passes need to be written, so that the last mark, 300, has to win over
    // those before it.
    for (int gold = 1; gold <= 300; ++gold) {
        database.playerDoc->SetGold(gold);
        database.MarkForSave(database.playerDoc);
    }
    // Changed but not marked, so it must not reach the save.
    database.playerDoc->SetGold(-1);

    // Restarts with no UpdateAll or Shutdown before it: closing the game has to write what is
    // still marked.
    DatabaseService& next = Reopen();
    ASSERT_FALSE(next.Load());
    EXPECT_EQ(next.playerDoc->Gold(), 300) << "The text is taken at the mark";
    EXPECT_EQ(next.stateDoc->TutorialFlag(), UINT64_MAX);
    EXPECT_EQ(next.inventoryDoc->HumanTileMapItems().At(INT64_MAX)->FixInstanceID(), NoInstance);
    EXPECT_EQ(next.metadataDoc->versionDocVersion, 1);
    EXPECT_THAT(JsonOf("State.json"), HasSubstr(R"("MainMissions":{"3":{"MissionID":0,"CurrentValue":0,"State":"Lock",)"
                                                R"("UnlockTime":"0001-01-01T00:00:00","IsNew":false}})"));
    EXPECT_EQ(JsonOf("_Version.json"), R"({"saveVersion":"1.0.5"})");
    EXPECT_FALSE(fs::exists(dataFolder / "UnusableSave1"));
}

TEST_F(SaveTest, ADamagedFileFallsBackToItsBackupAndNeverReplacesIt) {
    // The ten bytes of JSON are padded to one block of 16, and a code of 20 bytes follows, so this
    // file has 36 bytes.
    const std::string good = SaveHelper::Seal(R"({"Gold":2})", *cipher);
    // One whole block that does not decrypt to valid padding. Below it gets a correct code, so it
    // passes the verification and fails only at the decryption.
    const std::string badPadding(16, 'x');
    // The error tells how far the reading came. Of the 36 good bytes, 19 are too few to hold even
    // the code of 20, hence "corrupted"; 35 are enough to compare, and the code does not match. A
    // flipped bit and plain JSON fail in that comparison too, while correctly sealed texts get
    // past it and fail at their contents.
    const struct {
        OptionalString contents;
        std::string_view error;
    } cases[] = {
        {std::nullopt, "is missing"},
        {"", "corrupted"},
        {good.substr(0, 19), "corrupted"},
        {good.substr(0, good.size() - 1), "verification failed"},
        {char(good[0] ^ 1) + good.substr(1), "verification failed"},
        {R"({"Gold": 1000000, "Diamond": 1000000})", "verification failed"},
        {badPadding + std::string(AsText(EncryptionService::Hmac(AsBytes(badPadding), *cipher))), "corrupted"},
        {SaveHelper::Seal("null", *cipher), "corrupted"},
        {SaveHelper::Seal(R"({"Gold":)", *cipher), "corrupted"},
        {SaveHelper::Seal(R"({"HeartState":""})", *cipher), "corrupted"},
        // Sound files that hold something else: nothing, another document, or a document without its hearts.
        {SaveHelper::Seal("{}", *cipher), "corrupted"},
        {SaveHelper::Seal(JsonExtension::ToJson(*New<Inventory>(), SaveHelper::SaveOptions), *cipher), "corrupted"},
        {SaveHelper::Seal(JsonExtension::ToJson(*New<State>(), SaveHelper::SaveOptions), *cipher), "corrupted"},
        {SaveHelper::Seal(R"({"saveVersion":"1.0.5"})", *cipher), "corrupted"},
        {SaveHelper::Seal(R"({"Gold":5,"HeartState":null})", *cipher), "corrupted"},
    };
    for (const auto& [contents, error] : cases) {
        SCOPED_TRACE(testing::PrintToString(contents));
        MakeSave();
        // An absent value stands for a file that is gone, which differs from the empty file of the
        // second case.
        contents ? Put("Player.json", *contents) : void(fs::remove(dataFolder / "Player.json"));
        // A sound leftover with 2 gold. Were it read in place of the damaged file, the gold below
        // would be 2 and not the 1 of the backup.
        Put("Player.json.tmp", good);

        DatabaseService& database = Reopen();
        ASSERT_FALSE(database.Load());
        EXPECT_EQ(database.playerDoc->Gold(), 1);
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(Format("Player.json {0}", error))));
        database.playerDoc->SetGold(3);
        database.UpdateAll();
        // The damaged file was replaced but not moved over the backup, which was the last good
        // copy. After the next pass the backup holds 3, since Player.json was sound by then.
        EXPECT_EQ(GoldIn("_Player.json"), 1);
        database.UpdateAll();
        EXPECT_EQ(GoldIn("_Player.json"), 3);
    }
}

TEST_F(SaveTest, ANullInsideARecordKeepsWhatTheConstructorMadeButNoRecordOrEntryCanBeNull) {
    // A null text and an unknown member are both passed over, and the gold beside them is still
    // read.
    EXPECT_EQ(SaveHelper::Parse<Player>(R"({"Gold":4,"UserID":null,"Unknown":1})")->Gold(), 4);
    const auto inventory = SaveHelper::Parse<Inventory>(R"({"TileMapBubbleItems":{"1":{"TileIDs":null}},
        "HumanTileMapItems":{"2":{"FixDisplayZoneItemID":null}}})");
    EXPECT_NO_THROW(inventory->GetMessageBuffer());
    EXPECT_TRUE(inventory->HumanTileMapItems().At(2)->FixDisplayZoneItemID().IsAbsent());
    // A null in the place of a record, of a whole dictionary or of the hearts is refused, as there
    // would be nothing to stand in for it.
    EXPECT_THROW(SaveHelper::Parse<Inventory>(R"({"TileMapItems":{"1":null}})"), DataError);
    EXPECT_THROW(SaveHelper::Parse<Inventory>(R"({"TileMapItems":null})"), DataError);
    EXPECT_THROW(SaveHelper::Parse<Player>(R"({"Gold":4,"HeartState":null})"), DataError);
}

TEST_F(SaveTest, LostCountersOrOneCopyOfTheVersionCostNothing) {
    // In each case the player, inventory and state are sound. The fourth has an older version in
    // the backup only, so the main file must win; the fifth is sealed correctly but names no
    // version.
    const List<std::function<void()>> mishaps = {
        [&] { Put("Metadata.json", "torn"), Put("_Metadata.json", "torn"); },
        [&] { Put("Version.json", "torn"); },
        [&] { fs::remove(dataFolder / "_Version.json"); },
        [&] { PutJson("_Version.json", R"({"saveVersion":"1.0.4"})"); },
        [&] { PutJson("Version.json", R"({"saveVersion":null})"); },
    };
    for (const auto& mishap : mishaps) {
        MakeSave();
        mishap();
        DatabaseService& database = Reopen();
        ASSERT_FALSE(database.Load());
        EXPECT_FALSE(fs::exists(dataFolder / "UnusableSave1"));
        // The 2 of the main file; a 1 would mean that the player had needlessly been read from the
        // backup.
        EXPECT_EQ(database.playerDoc->Gold(), 2);
        database.Shutdown();
        TakeErrors();
        // The shutdown repairs both copies of the version and the counters, though the test marks
        // nothing.
        EXPECT_THAT(JsonOf("Version.json"), HasSubstr("1.0.5"));
        EXPECT_EQ(Contents("_Version.json"), Contents("Version.json"));
        EXPECT_THAT(JsonOf("Metadata.json"), HasSubstr("playerDocVersion"));
    }
}

// As a cleaning tool might leave it: the save's other documents are sound, and a copy of the version file is gone.
TEST_F(SaveTest, AVersionFileThatHasGoneIsToldAndCostsTheZooNothing) {
    // With both version files gone, the counters decide: if they can be read, the save is taken as
    // it is, and if they are torn as well, it is set aside and a new game begins.
    const struct {
        List<std::string> gone;
        bool countersTorn;
        std::string_view told;
    } cases[] = {
        {{"Version.json"}, false, "Version.json is missing, and its backup is read"},
        {{"Version.json", "_Version.json"}, false, "Version.json and its backup are missing"},
        {{"Version.json", "_Version.json"}, true, "UnusableSave1"},
    };
    for (const auto& [gone, countersTorn, told] : cases) {
        SCOPED_TRACE(told);
        MakeSave();
        for (const std::string& name : gone) {
            fs::remove(dataFolder / name);
        }
        if (countersTorn) {
            Put("Metadata.json", "torn"), Put("_Metadata.json", "torn");
        }
        DatabaseService& database = Reopen();
        EXPECT_EQ(database.Load(), countersTorn) << "Only a save that is otherwise whole is taken as it is";
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(told)));
        EXPECT_EQ(database.playerDoc->Gold(), countersTorn ? newPlayerGold : 2);
        database.Shutdown();
        EXPECT_THAT(JsonOf("Version.json"), HasSubstr("1.0.5"));
        EXPECT_EQ(Contents("_Version.json"), Contents("Version.json"));
    }
}

TEST_F(SaveTest, ASaveThatCannotBeUsedIsKeptAsideUnchanged) {
    // The third puts the state, in both copies, where the player belongs: sealed correctly, but
    // the wrong document. The fourth has a space after the version, which must not pass for
    // "1.0.5".
    const List<std::function<void()>> mishaps = {
        [&] { Put("State.json", "torn"), Put("_State.json", "torn"); },
        [&] { fs::remove(dataFolder / "Inventory.json"), fs::remove(dataFolder / "_Inventory.json"); },
        [&] { Put("Player.json", Contents("State.json")), Put("_Player.json", Contents("_State.json")); },
        [&] { PutJson("Version.json", R"({"saveVersion":"1.0.5 "})"); },
    };
    for (const auto& mishap : mishaps) {
        MakeSave();
        mishap();
        // The first name is taken, so the save has to go to UnusableSave2 and leave the earlier
        // folder alone.
        fs::create_directory(dataFolder / "UnusableSave1");
        // Taken after the mishap, since the damaged files are to be kept as they are. A file that
        // is missing reads as "" both here and in the folder set aside, so it compares equal.
        Dictionary<std::string, std::string> before;
        for (const std::string& name : documentFiles) {
            before.Add(name, Contents(name));
            before.Add("_" + name, Contents("_" + name));
        }

        DatabaseService& database = Reopen();
        ASSERT_TRUE(database.Load());
        // Writes the new game where the old files were, to show that this does not touch what was
        // set aside.
        database.UpdateAll();
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("UnusableSave2")));
        EXPECT_EQ(GoldIn("Player.json"), newPlayerGold);
        for (const auto& [name, contents] : before) {
            EXPECT_EQ(Contents("UnusableSave2/" + name), contents) << name;
        }
    }
}

// What the preferences hold of one game, its lessons and counters, goes with it; what they hold of the device stays.
TEST_F(SaveTest, ANewPlayerInAUsedFolderStartsWithoutTheOldGamesPreferences) {
    const List<std::string> gameKeys = {"Ostrel.Tutorial.UnderWay",
                                        "FirstHeartShopTutorialController",
                                        "SecondHeartShopTutorialController",
                                        "GetStoryTouristComingTourist_Fox",
                                        "CameraDataRegister",
                                        "CameraPosX",
                                        "merge_3"};
    const List<std::string> deviceKeys = {
        "SoundSwitch",           "EffectSwitch",        "SettingConfig", "VibrationSwitch", "Ostrel.Kesh.Language",
        "Game.CurrentBGM.Audio", "Daltrop.ServerIndex", "118",           "Version_1_3"};
    // Two ways to a new game: a player that is unreadable in both copies, and a folder with no
    // documents left but with its preferences.
    const List<std::function<void()>> endings = {
        [&] { Put("Player.json", "torn"), Put("_Player.json", "torn"); },
        [&] {
            for (const std::string& name : documentFiles) {
                fs::remove(dataFolder / name), fs::remove(dataFolder / ("_" + name));
            }
        },
    };
    for (const auto& ending : endings) {
        MakeSave();
        Reopen().Load();
        for (const List<std::string>* keys : {&gameKeys, &deviceKeys}) {
            for (const std::string& key : *keys) {
                // The same value under each key, so that only the key can decide what is dropped.
                Preferences::Instance().SetString(key, "StartTutorial");
            }
        }
        Quit();
        ending();

        ASSERT_TRUE(Reopen().Load());
        TakeErrors();
        // Another restart, so that the checks see the preferences as a later game reads them and
        // not as the last one held them in memory.
        Restart();
        for (const std::string& key : gameKeys) {
            EXPECT_FALSE(Preferences::Instance().HasKey(key)) << key;
        }
        for (const std::string& key : deviceKeys) {
            EXPECT_EQ(Preferences::Instance().GetString(key), "StartTutorial") << key;
        }
    }
}

TEST_F(SaveTest, AFileThatCannotBeMovedAsideIsNeverOverwritten) {
    // For the player the main file exists, for the version only the backup, so each of the two
    // writes below meets one of these cases.
    Put("Player.json", "old");
    Put("_Version.json", "old");
    SaveFolder folder(dataFolder / "NoRoomForSubfolders", *cipher);
    // Neither file can be moved, and each is told as an error.
    folder.SetAside({dataFolder / "Player.json", dataFolder / "Version.json"});
    EXPECT_EQ(TakeErrors().Count(), 2);

    // Player.json itself is in the way, so the write has to fail. Version.json is free and is
    // written, but the copy that SameContents asks for must leave the old _Version.json as it is.
    EXPECT_THROW(folder.Write(dataFolder / "Player.json", "{}", SaveFolder::Backup::PreviousFile), IoError);
    folder.Write(dataFolder / "Version.json", "{}", SaveFolder::Backup::SameContents);
    EXPECT_EQ(Contents("Player.json"), "old");
    EXPECT_EQ(Contents("_Version.json"), "old");
}

TEST_F(SaveTest, AFullDiskKeepsTheWholeOldPassSaysSoOnceAndIsTriedAgain) {
    MakeSave();
    DatabaseService& database = Reopen();
    database.Load();
    // A copy, because the counters in the database change as passes are written.
    const Metadata before = *database.metadataDoc;

    // To a writer, a limit on the size of files is a full disk: the small files of a pass still fit, the large not.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one is kept, since an ordinary process could not
    // raise it again afterwards.
    const rlimit small{2000, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with "File too
    // large", which the game can then report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // The name alone exceeds the 2000 bytes, so Player.json cannot be written, while the change of
    // the state made with it would fit.
    database.playerDoc->SetUsername(std::string(3000, 'x'));
    database.playerDoc->SetGold(3);
    database.stateDoc->SetTutorialState(3);
    database.UpdateAll();
    database.UpdateAll();
    // Read while the limit holds, but checked after it is lifted: it applies to the whole process,
    // so also to whatever the test run writes.
    const int64_t goldOnFullDisk = GoldIn("Player.json");
    const std::string stateOnFullDisk = JsonOf("State.json");
    const SaveReport failing = database.Report();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(goldOnFullDisk, 2);
    EXPECT_THAT(stateOnFullDisk, Not(HasSubstr(R"("TutorialState":3)"))) << "A pass is written whole or not at all";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("File too large"))) << "Told once, not at every pass";
    EXPECT_EQ(failing.kind, SaveReport::Kind::Failing);
    EXPECT_EQ(failing.reason, "File too large");
    database.Shutdown();
    EXPECT_EQ(GoldIn("Player.json"), 3);
    // Still the gold from before the full disk: the two failed passes did not move the backups on.
    EXPECT_EQ(GoldIn("_Player.json"), 2);
    EXPECT_THAT(JsonOf("State.json"), HasSubstr(R"("TutorialState":3)"));
    // One step for the one pass that was written, and none for the two that failed.
    EXPECT_EQ(database.metadataDoc->playerDocVersion, before.playerDocVersion + 1);
    EXPECT_EQ(database.Report().kind, SaveReport::Kind::Saved);
    EXPECT_GT(database.Report().serial, failing.serial);
}

TEST_F(SaveTest, ADataFolderThatGoesWhileTheGameRunsIsMadeAgainAndWritten) {
    MakeSave();
    DatabaseService& database = Reopen();
    ASSERT_FALSE(database.Load());
    fs::remove_all(dataFolder);
    database.playerDoc->SetGold(7);
    database.MarkForSave(database.playerDoc);
    database.Shutdown();
    // The first lock went with the removed folder, so this refusal shows that the game has locked
    // the new one.
    EXPECT_THROW(SaveFolder(dataFolder, *cipher), IoError) << "The folder made again is locked as the first was";
    EXPECT_EQ(database.Report().kind, SaveReport::Kind::FolderMade);
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("made again")));

    DatabaseService& next = Reopen();
    ASSERT_FALSE(next.Load());
    EXPECT_EQ(next.playerDoc->Gold(), 7);
}

// As in a long dialogue, where nothing is marked: the worker looks now and then by itself.
TEST_F(SaveTest, ADataFolderThatGoesWithNothingMarkedIsMadeAgainWithTheWholeSaveTheSettingsAndTheDeviceId) {
    MakeSave();
    Reopen();
    // This first game makes the id and the setting. The next one only reads them, so it must write
    // back values that it never changed itself.
    const std::string id = Device::Id();
    Preferences::Instance().SetInt("sound", 0);
    DatabaseService& database = Reopen();
    ASSERT_FALSE(database.Load());
    // Read, as the game reads them at its start, and not written since.
    ASSERT_EQ(Device::Id(), id);
    ASSERT_EQ(Preferences::Instance().GetInt("sound", 1), 0);
    fs::remove_all(dataFolder);

    RunFor(3);
    EXPECT_TRUE(WaitForReport(database, SaveReport::Kind::FolderMade)) << "Made again before anything is marked";
    for (const std::string& name : documentFiles) {
        EXPECT_TRUE(SaveFolder::Exists(dataFolder / name)) << name;
    }
    // The settings and the device id are read after the game has closed, when its last writes are
    // done.
    Quit();
    EXPECT_THAT(ReadFile(dataFolder / "Preferences.json"), testing::Optional(HasSubstr("\"sound\": 0")));
    EXPECT_EQ(ReadFile(dataFolder / "device-id"), id);
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("made again")));
}

TEST_F(SaveTest, ASecondCopyOfTheGameIsRefusedTheFolder) {
    // The game opened by the constructor still holds the folder.
    EXPECT_THROW(SaveFolder(dataFolder, *cipher), IoError);
}

TEST_F(SaveTest, AnOlderSaveStartsAfreshOnceAndKeepsItsCounters) {
    for (const bool hasCounters : {true, false}) {
        MakeSave();
        PutJson("Version.json", R"({"saveVersion":"1.0.4"})");
        // With the backup of the counters gone, Metadata.json alone decides whether they survive.
        fs::remove(dataFolder / "_Metadata.json");
        hasCounters ? PutJson("Metadata.json", R"({"stateDocVersion":40})") : Put("Metadata.json", "");

        DatabaseService& database = Reopen();
        Preferences::Instance().SetInt("Sound", 0);
        // False, though the old progress is dropped: an outdated save is not treated as a new
        // player, and nobody is given the 50 gold.
        EXPECT_FALSE(database.Load());
        EXPECT_FALSE(Preferences::Instance().HasKey("Sound"));
        // Unreadable counters are told as an error; with sound ones the change of version passes
        // without any.
        EXPECT_EQ(TakeErrors().IsEmpty(), hasCounters);

        DatabaseService& next = Reopen();
        EXPECT_FALSE(next.Load());
        // Neither the 2 of the old save nor the 50 of a new player.
        EXPECT_EQ(next.playerDoc->Gold(), 0);
        EXPECT_EQ(next.playerDoc->HeartState()->Amount(), 79);
        EXPECT_EQ(next.stateDoc->TutorialState(), 1);
        // Counting goes on from the old number, 40 to 41, or from nothing to 1. A second fresh
        // start in this game would have raised it once more.
        EXPECT_EQ(next.metadataDoc->stateDocVersion, hasCounters ? 41 : 1);
        EXPECT_THAT(JsonOf("_Version.json"), HasSubstr("1.0.5"));
    }
}

TEST_F(SaveTest, TheOpensslCommandReadsAndWritesTheFormat) {
    const Json settings = *Resources::Instance().ReadJson("Services/Server").Find("EncryptionService");
    // As JSON, a text comes with its quotes, so it can stand as a value in the shell script; the
    // key size comes as a bare number.
    const auto setting = [&](std::string_view name) { return JsonExtension::ToJson(*settings.Find(name)); };
    MakeSave();
    // Format is applied to the assignments alone, since the script has braces of its own. A file
    // is the AES-CBC text followed by a 20-byte HMAC-SHA1 of that text, both made with the one
    // derived key; the start vector is derived apart and not stored. The script first checks and
    // decrypts Player.json, then builds a new one: 12 bytes of JSON padded to 16, plus 20, make
    // 36.
    Put("script", Format("key_size={0}\nkey_pass={1}\nkey_salt={2}\niv_pass={3}\niv_salt={4}\n", setting("keySize"),
                         setting("password"), setting("passwordSalt"), setting("ivPassword"), setting("ivSalt")) +
                      R"(
        set -e
        cd "${0%/*}"
        derive() {
            openssl kdf -keylen $1 -kdfopt digest:SHA1 -kdfopt "pass:$2" -kdfopt "salt:$3" -kdfopt iter:1000 PBKDF2 | tr -d :
        }
        key=$(derive $key_size "$key_pass" "$key_salt")
        iv=$(derive 16 "$iv_pass" "$iv_salt")
        aes() { openssl enc $1 -aes-$((key_size * 8))-cbc -K $key -iv $iv; }
        code() { openssl dgst -sha1 -binary -mac HMAC -macopt hexkey:$key body; }

        head -c -20 Player.json > body
        tail -c 20 Player.json > stored
        code | cmp - stored
        aes -d < body > plain

        printf '{"Gold":777}' | aes -e > body
        code | cat body - > Player.json
    )");
    // Read before the script runs, because the script replaces Player.json.
    const std::string written = JsonOf("Player.json");
    // Through `set -e`, a code that differs in cmp ends the script with a status other than 0 and
    // stops the test here.
    ASSERT_EQ(std::system(Format("sh '{0}'", (dataFolder / "script").string()).c_str()), 0);

    EXPECT_EQ(Contents("plain"), written);
    DatabaseService& database = Reopen();
    EXPECT_FALSE(database.Load());
    // The other direction: the game accepts a file that the command line made from nothing but the
    // settings.
    EXPECT_EQ(database.playerDoc->Gold(), 777);
}

} // namespace
} // namespace ostrel
