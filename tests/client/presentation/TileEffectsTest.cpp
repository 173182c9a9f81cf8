/*
 * Tests the clips of a tile's figure, the coloured pulses on items, the bursts of particles and an
 * item's flight over the map. The fixture spawns one figure for each test and collects the names
 * of the callbacks in calls, so the order in which effects finish can be compared as a list. Time
 * is moved on in small steps, and the checks fall just before and just after the moment at which
 * something should end.
 */
#include "client/presentation/effects/TileAnimationEffect.h"
#include "client/presentation/effects/TileColorEffectManager.h"
#include "client/presentation/effects/ViewFlyItem.h"
#include "engine/animation/ParticleViews.h"
#include "engine/render/SpriteRenderer.h"
#include "support/InterfaceTest.h"

namespace ostrel {
namespace {

class TileEffectsTest : public InterfaceTest {
protected:
    // The action keeps its own copy of the name but points back at the fixture, so it must not run
    // after the test has ended.
    Action Note(std::string name) {
        return [this, name] { calls.Add(name); };
    }

    // The figure must stay declared before effect, which is looked up on it when the members are
    // set up.
    Weak<SceneObject> figure = Spawn(R"({"extends": "Effects/TileFigure"})");
    Weak<TileAnimationEffect> effect = figure->Find<TileAnimationEffect>();
    List<std::string> calls;
};

TEST_F(TileEffectsTest, EveryEffectLoadsAndEveryBurstShowsAndIsOverWhenItIsRemoved) {
    for (const std::string& path : Resources::Instance().ListFiles("Effects")) {
        if (path.starts_with("Effects/Emitters/") || path == "Effects/Burst") {
            continue;
        }
        // Loading comes before the filter, so that templates without a burst are tried as well.
        // The filter goes by the raw text, where a burst is known by its mention of Effects/Burst.
        const Ref<SceneObject> source = Resources::Instance().Load<SceneObject>(path);
        if (!Contains(*Resources::Instance().ReadText(path), "Effects/Burst")) {
            continue;
        }
        const Weak<SceneObject> burst = source->Instantiate();
        const Ref<ParticleRenderer> particles = burst->Find<ParticleRenderer>();
        RunFor(0.1);
        EXPECT_GT(particles->ParticleCount(), 0) << path;
        // The particles are there at 0.1 s and gone at 1.35 s, and the object removes itself by
        // 1.55 s. Removal may not cut particles short, so the count is checked first.
        RunFor(1.25);
        EXPECT_EQ(particles->ParticleCount(), 0) << path;
        RunFor(0.2);
        EXPECT_FALSE(burst) << path;
    }
}

TEST_F(TileEffectsTest, TheSameClipRestartsAndAnotherIsRefusedAlsoWhileTimeStandsStill) {
    // With the scale at 0 the game's time stands still, but the clips must run on.
    App().Time().SetScale(0);
    EXPECT_NEAR(effect->Play(TileEffect::Click, Note("replaced")), 0.05f, 1e-4f);
    RunFor(0.2);
    // The restart drops the first callback, so "replaced" is never noted. The clip starts over at
    // 0.2 s, is still running at 0.4 s and is done by 0.5 s.
    effect->Play(TileEffect::Click, Note("click"));
    // A refused clip returns 0, and its callback still runs, ahead of the click's, so a caller
    // that waits for it is not left hanging.
    EXPECT_EQ(effect->Play(TileEffect::Drop, Note("refused")), 0);
    RunFor(0.2);
    EXPECT_THAT(calls, ElementsAre("refused"));
    RunFor(0.1);
    EXPECT_THAT(calls, ElementsAre("refused", "click"));
    EXPECT_THAT(figure->LocalScale(), IsAbout(1, 1));
}

TEST_F(TileEffectsTest, ADropIsDoneBeforeItsClipAndTheNextClipTakesOver) {
    effect->Play(TileEffect::Drop, Note("drop"));
    RunFor(0.3);
    EXPECT_THAT(calls, ElementsAre("drop"));
    // The callback has run while the figure is still stretched, so the drop reports before its
    // clip ends. From then on another clip is accepted.
    EXPECT_GT(figure->LocalScale().y, 1.1f);

    effect->Play(TileEffect::Scale, Note("gone"));
    RunFor(0.3);
    EXPECT_THAT(calls, ElementsAre("drop", "gone"));
    EXPECT_THAT(figure->LocalScale(), IsAbout(0, 0));
}

TEST_F(TileEffectsTest, AFigureThatWasHiddenInMidClipAnswersAgain) {
    effect->Play(TileEffect::Click);
    RunFrames(3);
    figure->SetActive(false);
    // A hidden figure plays nothing, but it calls back just as a refused clip does.
    EXPECT_EQ(effect->Play(TileEffect::Click, Note("hidden")), 0);
    figure->SetActive(true);
    effect->Play(TileEffect::Click, Note("shown"));
    RunFor(0.3);
    EXPECT_THAT(calls, ElementsAre("hidden", "shown"));
}

TEST_F(TileEffectsTest, AnItemHasOnePulseWhichGoesBackToThePoolOfItsShape) {
    const Weak<SceneObject> holder = Spawn(R"({"extends": "Game/Effects"})");
    const Ref<TileColorEffectManager> manager = TileColorEffectManager::Instance();
    manager->DoColorEffect(7, EffectType::Normal, EffectShapeType::Normal, {});
    // The same item, 7, keeps its one pulse, which moves to the new place and takes on the colours
    // of the new type.
    manager->DoColorEffect(7, EffectType::Error, EffectShapeType::Normal, {2, 3, 0});
    ASSERT_EQ(holder->Children().Count(), 1);
    const Ref<SceneObject> pulse = holder->Children().First();
    EXPECT_THAT(pulse->Position().XY(), IsAbout(2, 3));
    const EffectConfig& error = manager->GetEffectConfig(EffectType::Error);
    EXPECT_EQ(pulse->Find<SpriteRenderer>()->Color(), error.startColor);
    RunFor(0.35);
    EXPECT_NEAR(pulse->Find<SpriteRenderer>()->Color().g, error.targetColor.g, 0.01f);

    manager->EndColorEffect(7);
    // The second call finds no pulse for 7. If it gave the pulse back again, the pool could hand
    // one object to two items.
    manager->EndColorEffect(7);
    // Square4 has another pool, so a second object is made and the free pulse of the Normal shape
    // stays inactive. Item 9 then wakes that pulse, and the count stays at 2.
    manager->DoColorEffect(8, EffectType::Normal, EffectShapeType::Square4, {});
    EXPECT_FALSE(pulse->Active());
    manager->DoColorEffect(9, EffectType::Normal, EffectShapeType::Normal, {});
    EXPECT_TRUE(pulse->Active());
    EXPECT_EQ(holder->Children().Count(), 2);
}

TEST_F(TileEffectsTest, AFlightOverTheMapArcsAndLeavesItsEffect) {
    // Randomness is switched off so that the arc is the same in each run and can be checked at one
    // point: (3.25, 1.5) after 30 frames, above the straight line from 0 to 8.
    const Weak<SceneObject> food = Spawn(R"({"ViewFlyItem": {
        "disableRandom": true, "handleInRange": [-2, 2], "constValue": 4, "completedEffect": "@Effects/DoorEffect"}})");
    food->Find<ViewFlyItem>()->StartFlying(nullptr, {}, {8, 0, 0}, Note("landed"));
    RunFrames(30);
    EXPECT_THAT(food->Position().XY(), IsAbout(3.25f, 1.5f));
    RunFrames(32);
    EXPECT_FALSE(food);
    EXPECT_THAT(calls, ElementsAre("landed"));
    // The item is gone by then, so the renderer found here belongs to the effect that it left at
    // its target.
    EXPECT_THAT(Scene::Instance().Find<ParticleRenderer>()->Node().Position().XY(), IsAbout(8, 0));
}

} // namespace
} // namespace ostrel
