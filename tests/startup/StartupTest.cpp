/*
 * Tests the way from boot to the game scene: progress, preloading, version checks, failure boxes
 * and the online login with its fall back to offline play. Two tests of a failed start play once
 * to get a save, provoke the failure in a new application, answer the box and compare the save
 * files after Quit(). The online tests have no server: BeginOnlineLogin() brings the login to the
 * point of connecting, and they then raise the replies by hand or let the attempt run out.
 */
#include "client/panels/PlayerCharacter.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/world/BagManager.h"
#include "client/world/items/AnimalTileMapItemModel.h"
#include "engine/animation/Rig.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/paint/RecipeBook.h"
#include "gamedata/DataManager.h"
#include "gamedata/rows/TranslationRows.h"
#include "server/link/online/ClientNetworkService.h"
#include "server/link/online/ConnectionController.h"
#include "server/state/save/DatabaseService.h"
#include "startup/services/MasterServer.h"
#include "startup/tasks/DataPreloadTask.h"
#include "startup/tasks/GameLogin.h"
#include "startup/tasks/StartupController.h"
#include "startup/tasks/VerifyTasks.h"
#include "support/GameTest.h"

namespace ostrel {
namespace {

class Startup : public GameTest {
protected:
    // The base class looks for this folder under tests/ and searches it before the game's own
    // assets, so a file here wins over the shipped one.
    Startup() : GameTest({"fixtures/bad-start"}) {}

    // Leaves a save on disk and a fresh application with no scene open. The assertion returns from
    // this helper alone, so after a failed launch the calling test goes on.
    void PlayOnce() {
        ASSERT_TRUE(LaunchGame());
        Restart();
    }

    // A missing file gives an empty optional, not an empty text, so comparing two lists also
    // notices a file that came or went.
    List<OptionalString> SaveFiles() const {
        List<OptionalString> contents;
        for (const char* name : {"Player.json", "Inventory.json", "State.json", "Version.json"}) {
            contents.Add(ReadFile(dataFolder / name));
        }
        return contents;
    }

    bool RunUntilABoxIsOpen() {
        return RunUntil([] { return !MessageBoxManager::Instance()->CurrentOpenMSG().empty(); });
    }

    void Answer(MessageBoxResult result) {
        RunFor(1);
        MessageBoxManager::Instance()->CloseCurrentMessagebox(true, result);
        RunFrames();
    }

    /// Runs the online login until it has begun to connect to a port on which nobody listens.
    Weak<GameLogin> BeginOnlineLogin() {
        Scene::Instance().LoadNow("Online");
        MasterServer::Config& config = MasterServer::Instance()->currentConfig;
        config.enableGameServer = true;
        config.gameServer = "127.0.0.1";
        config.gameServerPort = 9;
        RunUntil([] { return ConnectionController::Instance()->CurrentState() == NetworkState::Connecting; });
        return Scene::Instance().Find<GameLogin>();
    }
};

TEST_F(Startup, TheBarFollowsTheWeightsAndEndsFullDespiteAWorkerWithoutATask) {
    const Weak<SceneObject> root = Spawn(R"({
        "StartupController": {"configs": [{"worker": "Quick"}, {"worker": "Idle"}, {"worker": "Slow", "weight": 2}]},
        "children": [{"name": "Quick", "DummyTask": {}}, {"name": "Idle"},
                     {"name": "Slow", "DummyTask": {"stepNumber": 4, "duration": 2}}]})");
    const Weak<StartupController> controller = root->Find<StartupController>();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Invalid worker Idle")));

    RunFor(1.25);
    // The weights add up to 4, with 1 for an entry that names none. Quick has given its 1/4; Slow,
    // two of its four half-second steps in, gives half of 2/4, which makes 0.5. Idle's quarter is
    // missing here, yet the bar must end at 1.
    EXPECT_FLOAT_EQ(controller->Progress(), 0.25f + 0.5f * 0.5f);
    RunFor(1);
    EXPECT_EQ(controller->Progress(), 1);
}

TEST_F(Startup, PreloadingStepsThroughItsItemsAndThenReadsTheTextsAgain) {
    const Weak<DataPreloadTask> task = Spawn(R"({"DataPreloadTask": {"dataList": [{"dataPath": "A"}, {"dataPath": "B"}],
                                      "languageData": [{"dataPath": "C"}]}})")
                                           ->Find<DataPreloadTask>();
    DataManager::Instance().PreLoad("Client/Languages_ENU", TranslationValueContainer::StaticType(),
                                    R"({"Values": [{"id": 637, "value": "Nearly there"}]})");
    task->StartRoutine(task.Get(), task->PreLoadData());
    List<float> seen;
    // The limit of ten frames ends the loop if the task gets stuck. Three items make steps of a
    // third, and the expected list fixes the frame at which each is counted.
    while (!task->IsDone() && seen.Count() < 10) {
        RunFrames();
        seen.Add(task->Progress());
    }
    EXPECT_THAT(seen, ElementsAre(0, 0, 1 / 3.0f, 1 / 3.0f, 2 / 3.0f, 1));
    EXPECT_EQ(Localization::Instance().Get("Loading"), "Nearly there");
}

TEST_F(Startup, ARelaunchReadsTheFiguresAndPicturesOfTheItemsWhileTheLoadingScreenShows) {
    ProvideNewPlayer(*ReadFile(SourceFolder() / "tests/play/players/BusyZoo.json"));
    ASSERT_TRUE(LaunchGame());
    List<std::pair<std::string, const Type*>> read;
    for (const Ref<AnimalTileMapItemModel>& animal : *BagManager::Instance().AnimalTileMapItemModels()) {
        // Keeps paths and static types, not the models, because Restart() fails the test if
        // objects outlive the application.
        read.Add({animal->SkeletonPath(), &Rig::StaticType()});
    }
    for (const Ref<TileMapItemModel>& item : BagManager::Instance().TileMapItemModels()->Values()) {
        if (RecipeBook::Instance().Has(item->ShowIcon())) {
            read.Add({item->ShowIcon(), &Sprite::StaticType()});
        }
    }
    ASSERT_GT(read.Count(), 10);
    Restart();

    Scene::Instance().LoadNow("Boot");
    List<std::string> unread;
    ASSERT_TRUE(RunUntil([&] {
        // Returns before clearing, so `unread` keeps what was missing at the last check before the
        // game scene. RunUntil() asks once more after its loop, and that call must not change the
        // list either.
        if (Scene::Instance().Name() == "Game") {
            return true;
        }
        unread.Clear();
        for (const auto& [path, type] : read) {
            if (!Resources::Instance().IsLoaded(path, *type)) {
                unread.Add(path);
            }
        }
        return false;
    }));
    EXPECT_THAT(unread, ElementsAre()) << "read only once the zoo shows";
}

TEST_F(Startup, ARelaunchStartsAndDrawsTheZooBeforeTheFrameThatFirstShowsIt) {
    ProvideNewPlayer(*ReadFile(SourceFolder() / "tests/play/players/BusyZoo.json"));
    ASSERT_TRUE(LaunchGame());
    RunFor(2);
    Restart();

    Scene::Instance().LoadNow("Boot");
    // To the end of the frame that brings the zoo, which still shows the loading screen. What is drawn ahead there is
    // what the zoo's first frame draws over.
    ASSERT_TRUE(RunUntil([] { return Scene::Instance().Name() == "Game"; }));
    const Bitmap ahead = Graphics::Instance().Screenshot();
    RunFrames();
    const Bitmap first = Graphics::Instance().Screenshot();
    ASSERT_EQ(ahead.Size(), first.Size());
    size_t unlike = 0;
    for (size_t i = 0; i < ahead.Pixels().size(); ++i) {
        unlike += ahead.Pixels()[i] != first.Pixels()[i] ? 1 : 0;
    }
    // Only what the first frame changes itself: the mission's card comes in, a few animals turn or step. Drawn before
    // its starts, the zoo would lack its items and its counters their numbers.
    EXPECT_LT(unlike, ahead.Pixels().size() / 20);
}

TEST_F(Startup, VersionsAreComparedAsNumbers) {
    for (const char* newer : {"1.0.6", "1.0.10", "1.1", "2", "1.0.5.1", "1.0.beta"}) {
        EXPECT_TRUE(VerifyGameDoc::IsNewer(newer, "1.0.5")) << newer;
    }
    for (const char* older : {"1.0.5", "1.0.4", "1.0", "0.99.99", ""}) {
        EXPECT_FALSE(VerifyGameDoc::IsNewer(older, "1.0.5")) << older;
    }
}

TEST_F(Startup, ANewerSaveIsLeftAloneAndAnyAnswerQuits) {
    PlayOnce();
    Scene::Instance().LoadNow("Start");
    SaveHelper::Save(Version{"1.0.10"}, dataFolder / "Version.json", EncryptionService::Instance());
    // Read after the version file was replaced, so the comparison covers the newer version as
    // well: neither the box nor quitting may write over it.
    const auto before = SaveFiles();

    ASSERT_TRUE(RunUntilABoxIsOpen());
    Answer(MessageBoxResult::Cancel);
    EXPECT_TRUE(App().HasQuit());
    Quit();
    EXPECT_EQ(SaveFiles(), before);
}

TEST_F(Startup, ADamagedTableEndsAtTheBoxWithTheSaveUntouched) {
    PlayOnce();
    const auto before = SaveFiles();
    Resources::Instance().Provide("Data/Common/TileMapItems", "{");
    Scene::Instance().LoadNow("Start");

    ASSERT_TRUE(RunUntilABoxIsOpen());
    Answer(MessageBoxResult::Yes);
    EXPECT_TRUE(App().HasQuit());
    Quit();
    EXPECT_EQ(SaveFiles(), before);
    // Each() also accepts an empty list: it rules out errors about anything else but does not
    // demand one. Taking them keeps the fixture from failing on them.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("TileMapItems")));
}

TEST_F(Startup, TheBackKeyOnTheFailureBoxQuits) {
    Resources::Instance().Provide("Data/Common/TileMapItems", "{");
    Scene::Instance().LoadNow("Start");
    ASSERT_TRUE(RunUntilABoxIsOpen());
    RunFor(1);
    // Press and release fall in separate frames, as they do for a real key.
    for (const bool down : {true, false}) {
        Input::Instance().FeedKey(Key::Escape, down);
        RunFrames();
    }
    EXPECT_TRUE(App().HasQuit());
    Quit();
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("TileMapItems")));
}

TEST_F(Startup, AnOnlineLoginThatGetsNoAnswerEndsInOfflinePlay) {
    BeginOnlineLogin();
    EXPECT_TRUE(RunUntil([] { return Scene::Instance().Name() == "Game"; }));
    EXPECT_FALSE(DatabaseService::Instance().FindInventory()->TileMapItems().IsEmpty());
}

TEST_F(Startup, AnOnlineLoginMakesAnAccountAndThenFinishes) {
    const Weak<GameLogin> login = BeginOnlineLogin();
    const ClientNetworkService& service = ClientNetworkService::Instance();
    // The replies act within the raise, as no frame runs between them. Version 1 is accepted, the
    // refused token leads to a new account, and that account has to log in once more before the
    // task is done.
    service.RaiseReplyGetServerVersionEvent(1);
    EXPECT_EQ(login->CurrentState(), GameLogin::State::TryLogin);
    service.RaiseReplyLoginEvent(LoginResult::InvalidLoginToken, New<LoginReplyMessage>());
    EXPECT_EQ(login->CurrentState(), GameLogin::State::CreateAccount);
    service.RaiseReplyCreateAccountEvent(AccountResult::Success);
    EXPECT_FALSE(login->IsDone());
    service.RaiseReplyLoginEvent(LoginResult::Success, New<LoginReplyMessage>());
    EXPECT_TRUE(login->IsDone());
}

TEST_F(Startup, TheGameBeginsOnceWhenATimeOutAndTheVersionBoxBothGoOffline) {
    BeginOnlineLogin();
    // Version 2 is not accepted, so a box opens. The time-out then starts offline play while the
    // box is still up, and its Yes asks for the same again; the number of items must not change.
    ClientNetworkService::Instance().RaiseReplyGetServerVersionEvent(2);
    RunFor(1);
    ConnectionController::Instance()->ConnectionTimeout();
    const int items = DatabaseService::Instance().FindInventory()->TileMapItems().Count();
    ASSERT_GT(items, 0);

    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Yes);
    EXPECT_EQ(DatabaseService::Instance().FindInventory()->TileMapItems().Count(), items);
}

} // namespace
} // namespace ostrel
