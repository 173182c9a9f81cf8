/*
 * Drives the binders that feed skeletons, animators, sprites, images and templates from a model,
 * and checks what the scene shows after each change. One model is the source of a DataContext on a
 * shared interface object, and Bound spawns a test's JSON with that object as its context, so the
 * paths in the JSON name reflected properties of the model. Tests then act through the model's
 * setters or its trigger and look at the engine component beside the binder. Where a result may
 * settle later, they run frames first.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonViews.h"
#include "engine/core/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/binding/AnimatorTrigger.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/DataContext.h"
#include "support/InterfaceTest.h"

namespace ostrel {
namespace {

class FigureModel : public BindableObject {
    OSTREL_OBJECT(FigureModel, BindableObject)
public:
    void SetKind(std::string value) { SetProperty(Kind, value, "Kind"); }
    void SetMood(std::string value) { SetProperty(Mood, value, "Mood"); }
    void SetFlag(bool value) { SetProperty(Flag, value, "Flag"); }
    void SetSeconds(float value) { SetProperty(Seconds, value, "Seconds"); }

    std::string Kind = "Cat";
    std::string Mood = "Nap";
    bool Flag = false;
    float Seconds = 0;
    int Order = 7;
    Ref<AnimatorTrigger> Go = New<AnimatorTrigger>();
};
OSTREL_REFLECT(FigureModel) {
    // Seconds has to be writable because a binder writes to it: animDurationPath sends the length
    // of the animation back into the model.
    OSTREL_READ_WRITE(Kind, Mood, Flag, Seconds);
    OSTREL_READ_ONLY(Order, Go);
}

class FigureBindersTest : public InterfaceTest {
protected:
    FigureBindersTest() {
        // The two rigs have the same content, so only their names tell them apart. Nap lasts 2 and
        // Hop 0.5, so a length shows which animation was looked up.
        for (const char* path : {"Cat", "Rigs/Dog"}) {
            Resources::Instance().Provide(path, R"({"bones": {"body": {}}, "skins": {"Nap": {}, "Hop": {}},
                                                    "animations": {"Nap": {"length": 2}, "Hop": {"length": 0.5}}})");
        }
        // Both members below are initialised before this body runs, so the model and the object
        // with the DataContext exist by now.
        context->Find<DataContext>()->SetSource(model);
    }

    Weak<SceneObject> Bound(std::string json) { return Spawn(std::move(json), context.Get()); }

    Ref<FigureModel> model = New<FigureModel>();
    Weak<SceneObject> context = Show(R"({"LayoutRect": {}, "DataContext": {},
                                         "SpriteNameConverter": {"converterName": "Icons"}})");
};

TEST_F(FigureBindersTest, AnAnimalTellsHowLongItsAnimationLastsAndSurvivesABadRow) {
    const Weak<SceneObject> animal = Bound(R"({"SkeletonRenderer": {}, "ZooAnimalSkeletonBinder": {
        "skeletonPath": "Kind", "animPath": "Mood", "animDurationPath": "Seconds", "animTriggerPath": "Go"}})");
    const Ref<SkeletonRenderer> figure = animal->Find<SkeletonRenderer>();
    EXPECT_EQ(model->Seconds, 2);
    model->SetMood("Hop");
    EXPECT_EQ(model->Seconds, 0.5f);
    // A new mood updates the length at once but plays nothing; the animation waits for the
    // trigger.
    EXPECT_EQ(figure->AnimationName(), "");
    model->Go->SetTrigger();
    EXPECT_EQ(figure->AnimationName(), "Hop");

    model->SetKind("Unicorn");
    model->SetMood("Fly");
    // The errors for the rig and the animation are already logged by their setters. Firing the
    // trigger on the bad row must add no third one, as the match below takes exactly two.
    model->Go->SetTrigger();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unicorn"), HasSubstr("Fly")));
    // An animation that can't be found counts as length 0, while the figure keeps the last one
    // that worked.
    EXPECT_EQ(model->Seconds, 0);
    EXPECT_EQ(figure->AnimationName(), "Hop");

    animal->DestroyNow();
    // The model outlives the binder, so a handler left in the event would be called for a
    // destroyed object.
    EXPECT_TRUE(model->Go->SetEvent.IsEmpty());
}

TEST_F(FigureBindersTest, AFigureInTheInterfaceEndsOnTheLastSkinAndRigAskedFor) {
    const Weak<SceneObject> holder = Bound(R"({"SkeletonImage": {}, "SkeletonSkinBinder": {
        "path": "Mood", "skeletonPath": "Kind",
        "skeletonDataAssets": [{"dataAsset": "Cat"}, {"dataAsset": "Rigs/Dog", "idleAnimName": "Hop"}]}})");
    const Ref<SkeletonImage> figure = holder->Find<SkeletonImage>();
    RunFrames(2);
    // Mood goes Hop, Nap and Kind goes Dog, Cat without a frame in between, so a rig or skin asked
    // for earlier must not win by arriving later.
    model->SetMood("Hop");
    model->SetKind("Dog");
    model->SetMood("Nap");
    model->SetKind("Cat");
    RunFrames(2);
    EXPECT_EQ(figure->Skin(), "Nap");
    EXPECT_EQ(figure->GetRig()->Name(), "Cat");

    model->SetKind("Dog");
    // Hidden before a frame has run, the holder must still carry out the change to Dog once it is
    // active again.
    holder->SetActive(false);
    RunFrames(2);
    holder->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(figure->GetRig()->Name(), "Rigs/Dog");
    EXPECT_EQ(figure->Skin(), "Nap");
    // Hop comes from idleAnimName in the entry for Rigs/Dog, which the value Dog selects. The
    // mood, still Nap, picks only the skin.
    EXPECT_EQ(figure->AnimationName(), "Hop");
}

TEST_F(FigureBindersTest, OnlyTheFirstValueOfASelectorPlaysItsEnteringState) {
    const Ref<Animator> animator = Bound(R"({
        "Animator": {"graph": {"states": {"Rest": {}, "Yawn": {}, "Sleep": {}, "Crouch": {}, "Bounce": {}}}},
        "StringAnimationSelector": {"path": "Mood", "configs": [
            {"value": "Nap", "enterAnim": "Yawn", "loopAnim": "Sleep", "exitAnim": "Rest"},
            {"value": "Hop", "enterAnim": "Crouch", "loopAnim": "Bounce"}]}})")
                                       ->Find<Animator>();
    EXPECT_EQ(animator->StateName(), "Yawn");
    model->SetMood("Hop");
    // Hop was the second value, so it went straight to its loop state Bounce and skipped Crouch.
    // Unlisted has no config and leaves Bounce in place.
    model->SetMood("Unlisted");
    EXPECT_EQ(animator->StateName(), "Bounce");
}

TEST_F(FigureBindersTest, SpritesAndImagesFollowTheirModel) {
    model->SetKind("Icon_Heart");
    const Ref<SpriteRenderer> sprite = Bound(R"({"SpriteRenderer": {}, "SpriteBinder": {
        "spriteSourcePath": "Kind", "spriteConverterName": "Icons", "layerSourcePath": "Order", "materialSourcePath": "Mood",
        "spriteRenderMaterials": [{"name": "Nap", "material": "Materials/Grey"}]}})")
                                           ->Find<SpriteRenderer>();
    // The mood was Nap when the binder started, which gave the sprite its grey material. A name
    // without an entry keeps that material instead of clearing it.
    model->SetMood("Unlisted");
    EXPECT_EQ(sprite->Sprite()->Name(), "Icon_Heart");
    EXPECT_EQ(sprite->Material()->Name(), "Materials/Grey");
    EXPECT_EQ(sprite->SortingOrder(), 7);

    // With inverse set, the false Flag counts as selected, so black and the material apply from
    // the start. Turning Flag on brings back the image's own state: colour #f00 and no material.
    const Ref<Image> bare = Bound(R"({"Image": {"color": "#f00"}, "MaterialBoolSelector": {
        "path": "Flag", "inverse": true, "color": "#000", "material": "Materials/Grey"}})")
                                ->Find<Image>();
    EXPECT_TRUE(bare->Material());
    EXPECT_EQ(bare->Color(), Color::Black());
    model->SetFlag(true);
    EXPECT_FALSE(bare->Material());
    EXPECT_EQ(bare->Color(), Color(1, 0, 0));
}

TEST_F(FigureBindersTest, ANamedTemplateReplacesTheLastAndAMissingOneLeavesNothing) {
    Resources::Instance().Provide("Pens/Cat", R"({"scale": 2})");
    // The template's name is resourcePath followed by the value, here Pens/ and Cat. The offset
    // becomes the local position, and the scale of 2 comes from the template itself.
    const Weak<SceneObject> pen =
        Bound(R"({"InstantiteTemplateBinder": {"path": "Kind", "resourcePath": "Pens/", "offset": [1, 2, 0]}})");
    EXPECT_THAT(pen->Children().First()->LocalPosition().XY(), IsAbout(1, 2));
    EXPECT_THAT(pen->Children().First()->LocalScale(), IsAbout(2, 2));

    model->SetKind("");
    // Emptying and refilling the name within one frame must not leave two copies. The frame is run
    // before counting, so that a removed copy is gone.
    model->SetKind("Cat");
    RunFrames();
    EXPECT_EQ(pen->Children().Count(), 1);
    model->SetKind("Unicorn");
    RunFrames();
    // The list holds one error only, so the empty name above was accepted as a request for
    // nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Pens/Unicorn")));
    EXPECT_TRUE(pen->Children().IsEmpty());
}

} // namespace
} // namespace ostrel
