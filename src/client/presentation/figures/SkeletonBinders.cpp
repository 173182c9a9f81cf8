/*
 * Keeps two kinds of animated figure in step with bound names. ZooAnimalSkeletonBinder acts at
 * once: it loads a rig by its path, measures the named animation and plays it when the trigger
 * fires. SkeletonSkinBinder marks what is out of date and lets one routine apply the rig and then
 * the skin. Both bind nothing if the figure is missing, because their setters use the target
 * without a check.
 */
#include "client/presentation/figures/SkeletonBinders.h"

#include "engine/animation/SkeletonViews.h"
#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"

namespace ostrel {

namespace {

template <class View>
Ref<View> RequireFigure(const SceneObject& node) {
    const Ref<View> view = node.Find<View>();
    if (!view) {
        Log::ErrorAt(&node, "Require Image Component");
    }
    return view;
}

// The slash keeps the match to a whole last part: "lion" matches "Animals/lion" but not
// "Animals/sealion".
bool IsNamed(const Ref<Rig>& rig, const std::string& name) {
    return rig && (rig->Name() == name || rig->Name().ends_with("/" + name));
}

} // namespace

OSTREL_REFLECT(ZooAnimalSkeletonBinder) {
    OSTREL_FIELDS(skeletonPath, animPath, animDurationPath, loopPath, animTriggerPath);
    OSTREL_WRITE_ONLY(Skeleton, Anim, Loop, Trigger);
    OSTREL_READ_WRITE(AnimDuration);
}

void ZooAnimalSkeletonBinder::CreateBinding() {
    target = RequireFigure<SkeletonRenderer>(Node());
    if (!target) {
        return;
    }
    // First, so that it can carry the length of the first animation back.
    if (!animDurationPath.empty()) {
        animDurationBinding = Bind(animDurationPath, "AnimDuration");
    }
    // The skeleton comes before the animation, because SetAnim looks the name up in the rig to
    // measure it.
    BindIfSet(skeletonPath, *this, "Skeleton");
    BindIfSet(animPath, *this, "Anim");
    BindIfSet(loopPath, *this, "Loop");
    if (!animTriggerPath.empty()) {
        Bind(animTriggerPath, "Trigger", ControlFlags::ResetTargetValue);
    }
}

void ZooAnimalSkeletonBinder::SetSkeleton(const std::string& path) {
    if (path.empty() || IsNamed(target->GetRig(), path)) {
        return;
    }
    if (const Ref<Rig> rig = Resources::Instance().Load<Rig>(path)) {
        target->SetRig(rig);
    }
}

void ZooAnimalSkeletonBinder::SetAnim(std::string value) {
    anim = std::move(value);
    SetAnimDuration(CheckAnim() ? target->AnimationLength(anim) : 0);
}

void ZooAnimalSkeletonBinder::SetAnimDuration(float value) {
    animDuration = value;
    if (animDurationBinding && animDurationBinding->IsBound()) {
        animDurationBinding->UpdateSource();
    }
}

void ZooAnimalSkeletonBinder::SetTrigger(Ref<AnimatorTrigger> value) {
    // Leaves the old trigger first, or that one would go on starting the animation.
    if (trigger) {
        trigger->SetEvent.Remove(this, &ZooAnimalSkeletonBinder::Play);
    }
    trigger = std::move(value);
    if (trigger) {
        trigger->SetEvent.Add(this, &ZooAnimalSkeletonBinder::Play);
    }
}

bool ZooAnimalSkeletonBinder::CheckAnim() {
    const Ref<Rig>& rig = target->GetRig();
    if (!rig || anim.empty()) {
        return false;
    }
    const bool found = rig->FindAnimation(anim) != nullptr;
    // A name found missing twice in a row is logged once. Another missing name in between lets it
    // be logged again.
    if (!found && std::exchange(lastMissingAnim, anim) != anim) {
        Log::ErrorAt(&Node(), "{0} has no animation {1}", rig->Name(), anim);
    }
    return found;
}

void ZooAnimalSkeletonBinder::Play() {
    if (CheckAnim()) {
        target->Play(anim, loop);
    }
}

OSTREL_REFLECT(SkeletonSkinBinder) {
    OSTREL_FIELDS(path, skeletonPath, skeletonDataAssets);
    OSTREL_WRITE_ONLY(Skin, Asset);
}

void SkeletonSkinBinder::CreateBinding() {
    target = RequireFigure<SkeletonImage>(Node());
    if (target) {
        BindIfSet(skeletonPath, *this, "Asset");
        BindIfSet(path, *this, "Skin");
    }
}

void SkeletonSkinBinder::SetSkin(std::string value) {
    skin = std::move(value);
    // Without a rig the skin stays marked, and Change sets it once a rig is there.
    skinDirty = !target->GetRig() || target->Skin() != skin;
    if (target->GetRig()) {
        ScheduleChange();
    }
}

void SkeletonSkinBinder::SetAsset(std::string value) {
    skeleton = std::move(value);
    skeletonDirty = !skeleton.empty() && !IsNamed(target->GetRig(), skeleton);
    ScheduleChange();
}

void SkeletonSkinBinder::ScheduleChange() {
    // Flags raised while the object is inactive stay set, and OnEnable calls this again. A routine
    // that is still waiting for its frame picks up later changes too.
    if ((skinDirty || skeletonDirty) && !changeSkinTask.IsRunning() && Node().IsActiveInHierarchy()) {
        changeSkinTask = StartRoutine(Change());
    }
}

Routine SkeletonSkinBinder::Change() {
    // The wait lets a skin and an asset set in the same frame be applied together.
    co_await NextFrame();
    if (std::exchange(skeletonDirty, false)) {
        ChangeRig();
        // The skin has to be set again after a change of rig, even if its name is the same.
        skinDirty = true;
    }
    if (target->GetRig() && std::exchange(skinDirty, false)) {
        target->SetSkin(skin);
    }
}

void SkeletonSkinBinder::ChangeRig() {
    for (const AssetConfig& config : skeletonDataAssets) {
        if (IsNamed(config.dataAsset, skeleton)) {
            return target->SetRig(config.dataAsset, config.idleAnimName);
        }
    }
    Log::ErrorAt(&Node(), "No skeleton named {0} is listed", skeleton);
}

} // namespace ostrel
