/*
 * Extends the keeper model with five animator triggers. They are created together with the object
 * and handed out through getters, while the overridden Release and OnInstantiate hooks tie the
 * model into its base's lifetime.
 */
#pragma once

#include "client/zoo/HumanTileMapItemModel.h"
#include "framework/binding/AnimatorTrigger.h"

namespace ostrel {

/// A keeper whose figure is driven by an animator. No row makes one yet.
class MascotTileMapItemModel final : public HumanTileMapItemModel {
    OSTREL_OBJECT(MascotTileMapItemModel, HumanTileMapItemModel)
public:
    explicit MascotTileMapItemModel(int64_t instanceID) : Base(instanceID) {}

    // The getters return a reference to the member, not a new handle, so a caller that may outlive
    // this model must copy the Ref.
    const Ref<AnimatorTrigger>& HappyTrigger() const { return happyTrigger; }
    const Ref<AnimatorTrigger>& GeXing2Trigger() const { return geXing2Trigger; }
    const Ref<AnimatorTrigger>& GeXing3Trigger() const { return geXing3Trigger; }
    const Ref<AnimatorTrigger>& WorkStartTrigger() const { return workStartTrigger; }
    const Ref<AnimatorTrigger>& WorkEndTrigger() const { return workEndTrigger; }

    void Release() override;

private:
    void OnInstantiate() override;

    // Every model creates its own triggers, so firing one does not reach another keeper.
    Ref<AnimatorTrigger> happyTrigger = New<AnimatorTrigger>();
    Ref<AnimatorTrigger> geXing2Trigger = New<AnimatorTrigger>();
    Ref<AnimatorTrigger> geXing3Trigger = New<AnimatorTrigger>();
    Ref<AnimatorTrigger> workStartTrigger = New<AnimatorTrigger>();
    Ref<AnimatorTrigger> workEndTrigger = New<AnimatorTrigger>();
};

} // namespace ostrel
