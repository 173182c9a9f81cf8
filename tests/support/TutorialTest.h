#pragma once

#include "client/tutorial/MaskTutorialItem.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/core/Format.h"
#include "engine/render/Graphics.h"
#include "support/GameTest.h"

namespace ostrel {

/// Stands for the binder of a step: counts what the engine asks of it, and ends the step when the test says so, or at
/// once when `endsAtOnce` is set.
class TutorialProbe final : public Component, public ITutorialBinder {
    OSTREL_OBJECT(TutorialProbe, Component)
public:
    void OnTriggerTutorial(Action completed) override {
        ++triggered;
        if (endsAtOnce) {
            completed();
            return;
        }
        completion = std::move(completed);
    }
    void OnClick() override { ++clicks; }
    GuideStepType Step() const override { return step; }
    bool ValidTutorialState() const override { return Node().IsActiveInHierarchy(); }

    void Complete() { std::exchange(completion, nullptr)(); }

    GuideStepType step = GuideStepType::None;
    bool endsAtOnce = false;
    int triggered = 0;
    int clicks = 0;
    Action completion;
};

/// The game with a second tutorial engine, which replaces the scene's as the one that binders find and plays only the
/// test's own tables.
class TutorialTest : public GameTest {
protected:
    /// Launches the game for `player` (a new player's JSON), then starts an engine whose tables are `tables`, each a
    /// name and its JSON.
    Ref<TutorialManager> LaunchWithTables(std::string_view player,
                                          const List<std::pair<std::string, std::string>>& tables) {
        ProvideNewPlayer(std::string(player));
        EXPECT_TRUE(LaunchGame());
        // The zoo has started, and asked the scene's engine for its steps: that one stands aside, or its queue would
        // hold the pointer.
        TutorialManager::Instance()->SetEnabled(false);
        List<std::string> names;
        for (const auto& [name, json] : tables) {
            Resources::Instance().Provide("TutorialTests/" + name, json);
            names.Add(Format("\"TutorialTests/{0}\"", name));
        }
        const Weak<SceneObject> layer =
            Spawn(Format(R"({{"extends": "Game/Tutorial", "TutorialManager": {{"tutorialConfigTables": [{0}]}}}})",
                         Join(names, ", ")));
        const Ref<TutorialManager> tutorial = layer->Find<TutorialManager>();
        tutorial->Init();
        RunFrames(2);
        return tutorial;
    }

    /// A probe, registered with the engine, for `step`.
    Ref<TutorialProbe> Probe(GuideStepType step, bool endsAtOnce = false) {
        // The first binder of a type holds it, so the scene's own binder of `step` steps aside.
        const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        if (const Ref<ITutorialBinder> own = tutorial->TutorialContainer().Get(step)) {
            tutorial->UnregisterTutorialItem(*own);
        }
        const Ref<TutorialProbe> probe = Spawn("{}")->Add<TutorialProbe>();
        probe->step = step;
        probe->endsAtOnce = endsAtOnce;
        TutorialManager::Instance()->RegisterTutorialItem(*probe);
        return probe;
    }

    /// A stage table: `steps` is the list of its step configs, without brackets.
    static std::string Table(uint64_t stage, std::string_view steps) {
        return Format(R"({{"tutorialConfig": {{"stage": {0}, "stepConfigs": [{1}]}}}})", stage, steps);
    }

    /// A stage table of one saved step.
    static std::string OneStepTable(uint64_t stage, GuideStepType step) {
        return Table(stage, Format(R"({{"stepType": "{0}", "checkPoint": true}})", step));
    }

    /// A tap on the middle of the tutorial's layer.
    void TapLayer(const TutorialManager& tutorial) { Tap(ScreenPointOf(tutorial.circleMask)); }
    /// A tap on the middle of the shade's hole, where the control that it opens onto is.
    void TapHole(const TutorialManager& tutorial) {
        const auto& hole = Graphics::Instance().Globals().Get(std::string(MaskTutorialItem::CircleMaskName)).numbers;
        Tap(LayoutRect::Of(*tutorial.circleMask).LocalToScreen({hole[0], hole[1]}));
    }
};

} // namespace ostrel
