#include "Play.h"

#include "Hand.h"
#include "Sight.h"
#include "Tutor.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "server/state/save/DatabaseService.h"

#include <iostream>

namespace ostrel::driver {

namespace {

constexpr int stageCount = 23;
/// Seconds that a tutorial may take to show its next cue before the game is played meanwhile.
constexpr double watchingTime = 5;
/// Game seconds with nothing to do, after which the player gives up.
constexpr double patience = 120;

enum class Proof { Plain, Restarts, Strays };

struct Goal {
    /// Zero for the whole tutorial.
    int missionID = 0;

    bool IsReached() const {
        if (missionID == 0) {
            const Ref<TutorialManager> tutorial = TutorialManager::Instance();
            for (int stage = 0; stage < stageCount; ++stage) {
                if (!tutorial || !tutorial->CheckConditionStageStateComplete(uint64_t{1} << stage)) {
                    return false;
                }
            }
            return true;
        }
        const Ref<MissionMessage> mission = DatabaseService::Instance().FindState()->MainMissions().Get(missionID);
        return mission && mission->State() == MissionState::Claimed;
    }
};

/// The step on the screen now, so that the moment between two is known.
struct StepMark {
    const void* step = nullptr;
    uint64_t flag = 0;

    static StepMark Now() {
        const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        return tutorial ? StepMark{tutorial->GetCurrentTutorial().Get(), tutorial->ConditionTutorialFlag()}
                        : StepMark{};
    }
    bool operator==(const StepMark&) const = default;
};

/// The boxes of the story: claim what is offered, take the next mission; any other box is closed.
bool AnswerBox(Game& game) {
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    if (!boxes || boxes->CurrentOpenMSG().empty()) {
        return false;
    }
    const Ref<MessageBoxItem> item = boxes->GetMessageBoxItem(boxes->CurrentOpenMSG());
    if (const Ref<SceneObject> panel = item ? item->panel : nullptr) {
        for (const std::string_view name : {"Claim", "Unlock"}) {
            std::optional<Vector2> point;
            panel->Walk(Inactive::Skip, [&](const SceneObject& object) {
                if (!point && object.Name() == name) {
                    point = ReachOf(object);
                }
            });
            if (point) {
                Tap(game, *point);
                return true;
            }
        }
    }
    PressKey(game, Key::Escape);
    return true;
}

/// A main mission that is done, or new, is opened from its row in the menu.
bool OpenMission(Game& game) {
    const State& state = *DatabaseService::Instance().FindState();
    const bool isWaiting = state.MainMissions().Values().Any([](const Ref<MissionMessage>& mission) {
        return mission->State() == MissionState::Completed || mission->State() == MissionState::Lock;
    });
    if (!isWaiting) {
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

/// One gesture of the game itself, between the tutorial's steps.
bool TakeATurn(Game& game) {
    // TODO(step N): the keepers, clouds, enclosures, visitors, feeding, boxes, hearts and merges, with the decisions
    // of the story's sensible player moved where both it and this driver can use them.
    return AnswerBox(game) || OpenMission(game);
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

std::string DescribeStall(const Goal& goal) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const Ref<TutorialStepConfig> step = tutorial ? tutorial->GetCurrentTutorial() : nullptr;
    const State& state = *DatabaseService::Instance().FindState();
    int mission = 0;
    for (const auto& [id, record] : state.MainMissions()) {
        if (record->State() != MissionState::Claimed) {
            mission = id;
            break;
        }
    }
    return Format("nothing more to do towards {0}: mission {1} is open, the tutorial's word is {2}, its step is {3}",
                  goal.missionID == 0 ? std::string("the tutorial's end") : Format("mission {0}", goal.missionID),
                  mission, tutorial ? tutorial->ConditionTutorialFlag() : 0,
                  step ? EnumName(step->stepType) : std::string("none"));
}

} // namespace

void Play(Game& game, Words& words) {
    Goal goal;
    if (!words.TakeIf("tutorial")) {
        goal.missionID = words.TakeInt();
    }
    Proof proof = Proof::Plain;
    if (words.TakeIf("with")) {
        const std::string kind = words.Take();
        if (kind != "restarts" && kind != "strays") {
            throw Failure(Format("there is no play with {0}", kind));
        }
        proof = kind == "restarts" ? Proof::Restarts : Proof::Strays;
    }

    Tutor tutor;
    StepMark last = StepMark::Now();
    double watched = 0;
    double idle = 0;
    while (!goal.IsReached()) {
        const Cue cue = tutor.Follow(game);
        const StepMark now = StepMark::Now();
        if (cue == Cue::Followed || now != last) {
            watched = 0;
            idle = 0;
            const bool isBetweenSteps = now != last && last.step;
            if (now.flag != last.flag) {
                std::cout << Format("{0} the tutorial's word is {1}\n", App().Now().ToString("dd HH:mm:ss"), now.flag)
                          << std::flush;
            }
            last = now;
            if (isBetweenSteps && proof == Proof::Restarts) {
                Relaunch(game);
                last = StepMark::Now();
            } else if (isBetweenSteps && proof == Proof::Strays) {
                DoStrays(game, tutor);
            }
            continue;
        }
        if (cue == Cue::Coming && watched < watchingTime) {
            game.RunFor(0.25);
            watched += 0.25;
            continue;
        }
        if (TakeATurn(game)) {
            idle += 0.25;
            if (idle > patience) {
                Graphics::Instance().Screenshot().SavePng(std::filesystem::absolute("play-stalled.png"));
                throw Failure(DescribeStall(goal));
            }
            continue;
        }
        game.RunFor(1);
        idle += 1;
        if (idle == 10) {
            Graphics::Instance().Screenshot().SavePng(std::filesystem::absolute("play-stalled.png"));
        }
        if (idle > patience) {
            throw Failure(DescribeStall(goal));
        }
    }
}

} // namespace ostrel::driver
