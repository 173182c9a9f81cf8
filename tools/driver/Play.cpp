#include "Play.h"

#include "Deeds.h"
#include "Hand.h"
#include "Sight.h"
#include "Tutor.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "gamedata/GameDataSet.h"
#include "player/SensiblePlay.h"
#include "server/state/save/DatabaseService.h"
#include "support/MapAudit.h"

#include <iostream>

namespace ostrel::driver {

namespace {

constexpr int stageCount = 23;
constexpr std::string_view mainMenu = "MainMenu";
/// Seconds that a tutorial may take to show its next cue before the game is played meanwhile.
constexpr double watchingTime = 5;
/// Seconds that a person waits after doing what the tutorial showed, before playing on.
constexpr double settlingTime = 2;
/// Game seconds without progress, after which the player gives up; a turn of the game counts a quarter.
constexpr double patience = 120;
/// Game seconds without a step, after which the tutorial is taken to have paused.
constexpr double quietTime = 10;
/// Game seconds that a person lets pass at once while something is on its way, and how many in all before giving up.
constexpr double waitingStep = 15;
constexpr double longestWait = 3600;
/// Game seconds with nothing to do and nothing on its way, after which a person puts the game away until the next
/// morning, when the day's visits and gifts are new; half the patience does the same.
constexpr double boredTime = 30;
constexpr int morningHour = 9;

enum class Proof { Plain, Restarts, Strays };

/// What the play is for.
struct Goal {
    /// The whole tutorial, a main mission claimed, or the lessons that are due now.
    enum class Kind { Tutorial, Mission, Lesson };
    Kind kind = Kind::Tutorial;
    int missionID = 0;

    /// `idle` is how many seconds have passed since the tutorial last showed something or the play last moved on.
    bool IsReached(double idle) const {
        switch (kind) {
        case Kind::Tutorial:
            // A stage is saved with its last tap; its step ends a moment later.
            return AllStagesDone() && !TutorialManager::Instance()->InTutorial();
        case Kind::Mission:
            return IsClaimed(missionID);
        case Kind::Lesson:
            return idle >= quietTime && !TutorialManager::Instance()->InTutorial();
        }
        return false;
    }

    std::string Describe() const {
        switch (kind) {
        case Kind::Tutorial:
            return "the tutorial's end";
        case Kind::Mission:
            return Format("mission {0}", missionID);
        case Kind::Lesson:
            return "the tutorial's next pause";
        }
        return "";
    }

    static bool AllStagesDone() {
        const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        for (int stage = 0; stage < stageCount; ++stage) {
            if (!tutorial || !tutorial->CheckConditionStageStateComplete(uint64_t{1} << stage)) {
                return false;
            }
        }
        return true;
    }

    static bool IsClaimed(int missionID) {
        const Ref<MissionMessage> mission = DatabaseService::Instance().FindState()->MainMissions().Get(missionID);
        return mission && mission->State() == MissionState::Claimed;
    }
};

/// The step on the screen now, so that the moment between two is known.
struct StepMark {
    GuideStepType step = GuideStepType::None;
    uint64_t flag = 0;

    static StepMark Now() {
        const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        const Ref<TutorialStepConfig> current = tutorial ? tutorial->GetCurrentTutorial() : nullptr;
        return {current ? current->stepType : GuideStepType::None, tutorial ? tutorial->ConditionTutorialFlag() : 0};
    }
    bool operator==(const StepMark&) const = default;
};

/// How far the story has come. While it moves, the player is getting somewhere, however long it takes.
struct ProgressMark {
    int mission = 0;
    MissionState state = MissionState::Lock;
    int level = 0;
    int ecology = 0;
    int permits = 0;

    static ProgressMark Now();
    bool operator==(const ProgressMark&) const = default;
};

/// The boxes of the story: claim what is offered, take the next mission, let visitors in, go on from a new level; any
/// other box is closed, unless a lesson is under way, which may have opened it.
bool AnswerBox(Game& game, bool inLesson) {
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    if (!boxes || boxes->CurrentOpenMSG().empty()) {
        return false;
    }
    const Ref<MessageBoxItem> item = boxes->GetMessageBoxItem(boxes->CurrentOpenMSG());
    if (const Ref<SceneObject> panel = item ? item->panel : nullptr) {
        for (const std::string_view name : {"Claim", "Unlock", "Open", "Confirm"}) {
            std::optional<Vector2> point;
            panel->Walk(Inactive::Skip, [&](const SceneObject& object) {
                if (!point && object.Name() == name) {
                    point = ReachOf(object);
                }
            });
            if (point) {
                Log::Info("The player answers {0}", boxes->CurrentOpenMSG());
                Tap(game, *point);
                return true;
            }
        }
    }
    if (inLesson) {
        return false;
    }
    Log::Info("The player closes {0}", boxes->CurrentOpenMSG());
    PressKey(game, Key::Escape);
    return true;
}

ProgressMark ProgressMark::Now() {
    const Ref<PlayerMessage> player = Known().player;
    const Ref<MissionMessage> open = DatabaseService::Instance().FindState()->MainMissions().Get(CurrentMission());
    return {CurrentMission(), open ? open->State() : MissionState::Claimed, player->EcologyTreeState()->EcologyLevel(),
            player->EcologyTreeState()->EcologyValue(), player->HealthyTreeState()->TotalValue()};
}

/// The mission of the story that is done, or new, is opened from its row in the menu.
bool OpenMission(Game& game) {
    const Ref<MissionMessage> mission = DatabaseService::Instance().FindState()->MainMissions().Get(CurrentMission());
    if (!mission || mission->State() == MissionState::Uncompleted) {
        return false;
    }
    for (const Ref<SceneObject>& row : FindObjects("Missions/Mission")) {
        if (const std::optional<Vector2> point = ReachOf(*row)) {
            Tap(game, *point);
            game.RunFor(0.5);
            return true;
        }
    }
    return false;
}

/// A panel over the main menu is closed the way a player leaves it.
bool LeavePanel(Game& game) {
    const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance();
    if (!screens || screens->GetPeekStateName() == mainMenu) {
        return false;
    }
    Log::Info("The player leaves {0}", screens->GetPeekStateName());
    PressKey(game, Key::Escape);
    return true;
}

/// An item's bubble that offers to finish its work for free, or to take what the work brought, is answered yes.
bool TakeWhatIsOffered(Game& game) {
    return PressInBubble(game, {"Done", "Free"});
}

/// The broom's remove mode stops the zoo's clock and turns every tap on an item into a question whether to throw it
/// away. Only a stray tap turns it on, and a person who sees its cross and its line turns it off with the broom again.
bool LeaveRemoveMode(Game& game) {
    if (FindObjects("Tools/RemoveHint").IsEmpty() || !TapFirstReachable(game, "Tools/Remove")) {
        return false;
    }
    Log::Info("The player turns the remove mode off");
    game.RunFor(0.5);
    return true;
}

/// One gesture of the game itself, between the tutorial's steps.
bool TakeATurn(Game& game, SensiblePlay& play, Doer& doer) {
    // In the middle of a lesson a person follows it, and leaves the rest of the zoo alone.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const bool inLesson = tutorial && tutorial->InTutorial();
    if (AnswerBox(game, inLesson) || LeaveRemoveMode(game) || (!inLesson && LeavePanel(game)) || OpenMission(game) ||
        TakeWhatIsOffered(game)) {
        return true;
    }
    if (inLesson) {
        return false;
    }
    const std::optional<Deed> deed = play.NextDeed(Known());
    return deed && doer.Do(game, *deed);
}

void DoStrays(Game& game, const Tutor& tutor) {
    if (const std::optional<Vector2> point = tutor.StrayPoint(game)) {
        Tap(game, *point);
    }
    PressKey(game, Key::Escape);
    const std::optional<Vector2> from = tutor.StrayPoint(game);
    const std::optional<Vector2> to = tutor.StrayPoint(game);
    if (from && to) {
        Drag(game, *from, *to);
    }
    game.RunFor(0.5);
}

void Relaunch(Game& game) {
    game.Quit();
    game.Launch();
    if (!game.RunUntil([] { return Scene::Instance().Name() == "Game"; }, 30)) {
        throw Failure("the game did not come up again after a restart");
    }
    game.RunFrames(2);
}

/// The clocks jump to the next morning; with restarts the game is put away meanwhile.
void ComeBackTomorrow(Game& game, Proof proof) {
    const DateTime now = App().Now();
    const DateTime morning = now.Date() + TimeSpan::FromDays(1) + TimeSpan::FromHours(morningHour);
    std::cout << Format("{0} the player comes back the next morning\n", now.ToString("dd HH:mm:ss")) << std::flush;
    game.Skip(morning - now);
    if (proof == Proof::Restarts) {
        Relaunch(game);
    }
    game.RunFor(1);
}

std::string DescribeStall(const Goal& goal) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const Ref<TutorialStepConfig> step = tutorial ? tutorial->GetCurrentTutorial() : nullptr;
    const int mission = CurrentMission();
    // What a player who could reach everything would do.
    const std::optional<Deed> wanted = SensiblePlay().NextDeed(Known());
    return Format(
        "nothing more to do towards {0}: mission {1} is open, the tutorial's word is {2}, its step is {3}{4}, "
        "and the next deed would be {5}",
        goal.Describe(), mission, tutorial ? tutorial->ConditionTutorialFlag() : 0,
        step ? EnumName(step->stepType) : std::string("none"), tutorial && tutorial->InTutorial() ? " in a lesson" : "",
        wanted ? Format("{0} {1} {2} {3}", wanted->what, EnumName(wanted->job), wanted->item, wanted->zoneID)
               : std::string("none"));
}

Proof TakeProof(Words& words) {
    if (!words.TakeIf("with")) {
        return Proof::Plain;
    }
    const std::string kind = words.Take();
    if (kind != "restarts" && kind != "strays") {
        throw Failure(Format("there is no play with {0}", kind));
    }
    return kind == "restarts" ? Proof::Restarts : Proof::Strays;
}

void Stall(const Goal& goal) {
    Graphics::Instance().Screenshot().SavePng(std::filesystem::absolute("play-stalled.png"));
    std::string stall = DescribeStall(goal);
    // A deed that never takes may be a map on which the client and the server disagree.
    if (const List<std::string> disagreements = MapAudit::Run(); !disagreements.IsEmpty()) {
        stall += "; " + Join(disagreements, "; ");
    }
    throw Failure(stall);
}

void PlayTowards(Game& game, const Goal& goal, Proof proof) {
    Tutor tutor(game.GivenOptions().stepShots);
    SensiblePlay play;
    Doer doer;
    play.canDo = [&doer](const Deed& deed) { return doer.CanDo(deed); };
    play.canStand = [](Vec2PosInt cell) { return !TileMapEntityControllerEx::IsHiddenByBuilding(cell); };
    double waited = 0;
    double bored = 0;
    bool hasComeBack = false;
    StepMark last = StepMark::Now();
    List<GuideStepType> restartedAfter;
    List<GuideStepType> strayedAfter;
    bool strayDue = false;
    double watched = 0;
    double idle = 0;
    // Game seconds without progress in the story or the tutorial.
    double stuck = 0;
    ProgressMark progress = ProgressMark::Now();
    while (!goal.IsReached(idle)) {
        if (const ProgressMark now = ProgressMark::Now(); now != progress) {
            progress = now;
            stuck = 0;
            hasComeBack = false;
        }
        const Cue cue = tutor.Follow(game);
        const StepMark now = StepMark::Now();
        if (cue == Cue::Followed || now != last) {
            watched = 0;
            idle = 0;
            stuck = 0;
            const bool isBetweenSteps = now != last && last.step != GuideStepType::None;
            if (now.flag != last.flag) {
                std::cout << Format("{0} the tutorial's word is {1}\n", App().Now().ToString("dd HH:mm:ss"), now.flag)
                          << std::flush;
            }
            if (now.step != last.step) {
                Log::Info("The tutorial's step is {0}", EnumName(now.step));
            }
            const StepMark before = std::exchange(last, now);
            // Each step once: a stage that resumes from its start, or steps back to the control that opens a box the
            // back key shut, would otherwise never end.
            if (isBetweenSteps && proof == Proof::Restarts && !restartedAfter.Contains(before.step)) {
                restartedAfter.Add(before.step);
                Relaunch(game);
                last = StepMark::Now();
            } else if (isBetweenSteps && proof == Proof::Strays && !strayedAfter.Contains(before.step)) {
                strayedAfter.Add(before.step);
                strayDue = true;
            }
            continue;
        }
        // Stray input comes once the next step shows, or once the tutorial has nothing more to show.
        if (strayDue && (cue == Cue::Coming || watched >= settlingTime)) {
            strayDue = false;
            DoStrays(game, tutor);
            continue;
        }
        // After a step, the next one may take a moment to show.
        const bool isSettling = cue == Cue::None && watched < settlingTime;
        if ((cue == Cue::Coming || isSettling) && watched < watchingTime) {
            game.RunFor(0.25);
            watched += 0.25;
            continue;
        }
        // A turn of the game counts as a little waiting, so that a player who only goes round in circles gives up.
        const bool acted = TakeATurn(game, play, doer);
        if (acted) {
            waited = 0;
        }
        const bool isAnythingComing = !acted && SensiblePlay::IsAnythingComing(Known());
        bored = acted || isAnythingComing ? 0 : bored + 1;
        if (isAnythingComing && waited < longestWait) {
            game.Skip(TimeSpan::FromSeconds(waitingStep));
            game.RunFor(0.5);
            waited += waitingStep;
            continue;
        }
        // Once while the story stands still, be it with nothing to do or only going round in circles, so that a
        // player who has nothing left gives up. Only the lessons due now are played without waiting for a day.
        const bool isGettingNowhere = bored >= boredTime || stuck >= patience / 2;
        if (isGettingNowhere && !hasComeBack && goal.kind != Goal::Kind::Lesson) {
            ComeBackTomorrow(game, proof);
            hasComeBack = true;
            bored = 0;
            stuck = 0;
            continue;
        }
        if (!acted) {
            game.RunFor(1);
        }
        idle += acted ? 0.25 : 1;
        stuck += acted ? 0.25 : 1;
        if (stuck > patience) {
            Stall(goal);
        }
    }
}

} // namespace

int CurrentMission() {
    const State& state = *DatabaseService::Instance().FindState();
    for (const Row<MainMissionItemData>& row : GameDataSet::Instance().mainMissionDictionary.Values()) {
        const Ref<MissionMessage> mission = state.MainMissions().Get(row->MissionID);
        if (mission && mission->State() != MissionState::Claimed) {
            return row->MissionID;
        }
    }
    return 0;
}

void Play(Game& game, Words& words) {
    Goal goal;
    if (words.TakeIf("lesson")) {
        goal.kind = Goal::Kind::Lesson;
    } else if (!words.TakeIf("tutorial")) {
        goal = {Goal::Kind::Mission, words.TakeInt()};
    }
    PlayTowards(game, goal, TakeProof(words));
}

} // namespace ostrel::driver
