#pragma once

#include "engine/animation/Rig.h"
#include "framework/binding/AnimatorTrigger.h"
#include "framework/binding/Binder.h"

namespace ostrel {

class SkeletonImage;
class SkeletonRenderer;

/// Shows the animal that a model names, plays its animation at a trigger, and tells the model how long that lasts.
class ZooAnimalSkeletonBinder : public Binder {
    OSTREL_OBJECT(ZooAnimalSkeletonBinder, Binder)
public:
    /// The path of a rig. One that is missing is logged, and the present one stays.
    void SetSkeleton(const std::string& path);
    /// One that the rig lacks is logged, lasts 0 seconds and is not played.
    void SetAnim(std::string value);
    float AnimDuration() const { return animDuration; }
    void SetAnimDuration(float value);
    void SetLoop(bool value) { loop = value; }
    void SetTrigger(Ref<AnimatorTrigger> value);

private:
    void CreateBinding() override;
    bool CheckAnim();
    void Play();

    std::string skeletonPath;
    std::string animPath;
    std::string animDurationPath;
    std::string loopPath;
    std::string animTriggerPath;

    Weak<SkeletonRenderer> target;
    Ref<Binding> animDurationBinding;
    std::string anim;
    std::string lastMissingAnim;
    float animDuration = 0;
    bool loop = false;
    Ref<AnimatorTrigger> trigger;
};

/// Chooses the rig and the skin of a figure in the interface. A change shows a frame later, or once it is visible.
class SkeletonSkinBinder : public Binder {
    OSTREL_OBJECT(SkeletonSkinBinder, Binder)
public:
    struct AssetConfig {
        std::string idleAnimName;
        Ref<Rig> dataAsset;

        OSTREL_STRUCT(idleAnimName, dataAsset)
    };

    void SetSkin(std::string value);
    /// The name of a listed rig, with or without its folders.
    void SetAsset(std::string value);

private:
    void CreateBinding() override;
    void OnEnable() override { ScheduleChange(); }

    void ScheduleChange();
    Routine Change();
    void ChangeRig();

    std::string path;
    std::string skeletonPath;
    List<AssetConfig> skeletonDataAssets;

    Weak<SkeletonImage> target;
    std::string skin;
    std::string skeleton;
    bool skinDirty = false;
    bool skeletonDirty = false;
    RoutineHandle changeSkinTask;
};

} // namespace ostrel
