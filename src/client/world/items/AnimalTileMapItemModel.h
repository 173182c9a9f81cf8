#pragma once

#include "client/world/items/TileMapItemModel.h"
#include "framework/binding/AnimatorTrigger.h"

namespace ostrel {

/// An animal. On the meadow it fidgets now and then; on show in an enclosure it rests, and performs in between.
/// Its figure's binder answers each `SkeletonAnim` with that animation's length.
class AnimalTileMapItemModel final : public TileMapItemModel {
    OSTREL_OBJECT(AnimalTileMapItemModel, TileMapItemModel)
public:
    explicit AnimalTileMapItemModel(int64_t instanceID);
    void Release() override;

    const Row<AnimalTileMapItemData>& NestAnimalTileMapItemData() const { return row; }
    bool FinalAnimal() const { return nestData->MergeItemID.empty(); }

    std::string SkeletonPath() const;
    const std::string& SkeletonAnim() const { return skeletonAnim; }
    bool SkeletonLoop() const { return Display(); }
    float SkeletonAnimDuration() const { return skeletonAnimDuration; }
    void SetSkeletonAnimDuration(float value) { skeletonAnimDuration = value; }
    const Ref<AnimatorTrigger>& SkeletonAnimatorTrigger() const { return trigger; }
    Vector3 SkeletonRootScale() const;

private:
    void OnInstantiate() override;
    void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) override;
    void OnOwnPropertyChanged(Object& sender, PropertyName name);

    void Run(Routine routine);
    Routine PlayOnce(std::string animation);
    Routine Fidget(bool tapped);
    Routine Perform();

    Row<AnimalTileMapItemData> row;
    std::string skeletonAnim;
    float skeletonAnimDuration = 0;
    Ref<AnimatorTrigger> trigger = New<AnimatorTrigger>();
    RoutineHandle animationTask;
};

} // namespace ostrel
