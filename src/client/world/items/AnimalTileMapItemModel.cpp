/*
 * Runs one animation routine at a time for an animal: fidgeting on the meadow, or resting and
 * performing on show. A change of enclosure block notifies the figure's bindings and replaces the
 * routine, and so does a tap on the meadow. The routines loop without end, so it is `Run` or
 * `Release` that stops them.
 */
#include "client/world/items/AnimalTileMapItemModel.h"

#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "engine/core/Reflect.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

using FeedState = DisplayZoneBlockItemModel::DisplayZoneBlockFeedState;

// Blocks are numbered from 1, so block 2 reads index 1. A block without an entry gets an empty
// name.
std::string ForBlock(const List<std::string>& animations, int block) {
    return animations.HasIndex(block - 1) ? animations[block - 1] : "";
}

} // namespace

OSTREL_REFLECT(AnimalTileMapItemModel) {
    OSTREL_READ_ONLY(NestAnimalTileMapItemData, FinalAnimal, SkeletonPath, SkeletonAnim, SkeletonLoop);
    OSTREL_READ_ONLY(SkeletonAnimatorTrigger, SkeletonRootScale);
    OSTREL_READ_WRITE(SkeletonAnimDuration);
}

AnimalTileMapItemModel::AnimalTileMapItemModel(int64_t instanceID)
    : Base(instanceID), row(KindRow(&GameDataSet::GetAnimalTileMapItemData)) {}

void AnimalTileMapItemModel::OnInstantiate() {
    Base::OnInstantiate();
    entity->bubbleOffest = {0, row->YOffest};
    PropertyChanged.Add(this, &Self::OnOwnPropertyChanged);
    // Changes made before the listener was added are covered by reading `Display()` here.
    Run(Display() ? Perform() : Fidget(false));
}

void AnimalTileMapItemModel::Release() {
    Base::Release();
    PropertyChanged.Remove(this, &Self::OnOwnPropertyChanged);
    animationTask.Stop();
}

std::string AnimalTileMapItemModel::SkeletonPath() const {
    return Config::AnimalEntitySkeletonDirectory + (Display() ? row->DisplayAreaSkeleton : row->MergeAreaSkeleton);
}

Vector3 AnimalTileMapItemModel::SkeletonRootScale() const {
    const Ref<DisplayZoneBlockItemModel>& block = CurDisplayZoneBlockItemModel();
    const bool flipped = Display() && block && block->NestMapDisplayZoneBlockData().EntityFlipX;
    return {flipped ? -1.0f : 1.0f, 1, 1};
}

void AnimalTileMapItemModel::OnOwnPropertyChanged(Object&, PropertyName name) {
    if (name == "DisplayZoneBlock" || name == "CurDisplayZoneBlockItemModel") {
        // Listeners hear of the new skeleton before the new routine sets an animation that belongs
        // to it.
        NotifyPropertiesChanged({"SkeletonPath", "SkeletonLoop", "SkeletonRootScale"});
        Run(Display() ? Perform() : Fidget(false));
    }
}

void AnimalTileMapItemModel::Run(Routine routine) {
    animationTask.Stop();
    animationTask = TimeService::Instance()->StartTask(this, std::move(routine));
}

// The name is taken by value because the routine outlives the caller's expression across its
// waits.
Routine AnimalTileMapItemModel::PlayOnce(std::string animation) {
    SetProperty(skeletonAnim, std::move(animation), "SkeletonAnim");
    // The frame in between lets the binder report this animation's length; otherwise the wait
    // below would use the previous one's.
    co_await NextFrame();
    trigger->SetTrigger();
    co_await Seconds(skeletonAnimDuration);
}

Routine AnimalTileMapItemModel::Fidget(bool tapped) {
    if (tapped) {
        co_await PlayOnce(row->MASkeletonClickAnim);
    }
    while (true) {
        co_await Seconds(row->MASkeletonIdleAnimLoopInterval.Draw());
        co_await PlayOnce(row->MASkeletonIdleAnim);
    }
}

Routine AnimalTileMapItemModel::Perform() {
    while (true) {
        co_await PlayOnce(ForBlock(row->DASkeletonIdleAnim, DisplayZoneBlock()));
        // The rest lasts whole rounds, of which one is over.
        const float round = skeletonAnimDuration;
        const float rest = row->DASkeletonShowAnimLoopInterval.Draw();
        // With a round of 2 s and a drawn rest of 5 s, three rounds are needed; one has been
        // played, so this waits 4 s. Stopping at a round's end keeps the looping idle from being
        // cut midway. A length of zero falls back to the plain rest, which also avoids dividing by
        // it.
        co_await Seconds(round > 0 ? (std::ceil(rest / round) - 1) * round : rest);

        // The block is read again after the wait, as its state may have changed. While it shows a
        // new order or a reward, the performance is skipped and the idle begins anew.
        const Ref<DisplayZoneBlockItemModel> block = CurDisplayZoneBlockItemModel();
        if (!block || !(block->ShowNewOrder() || block->CurDisplayZoneBlockFeedState() == FeedState::FeedDoneReward)) {
            co_await PlayOnce(ForBlock(row->DASkeletonShowAnim, DisplayZoneBlock()));
        }
    }
}

void AnimalTileMapItemModel::OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent*) {
    if (!Display()) {
        Run(Fidget(true));
        ClickHint();
        return LandscapeCheck();
    }
    const Ref<DisplayZoneBlockItemModel> block = CurDisplayZoneBlockItemModel();
    if (block->CurDisplayZoneBlockFeedState() == FeedState::WaitingFeed) {
        block->ClickBubbleCommand();
    } else {
        block->EndFeedCommand();
    }
}

} // namespace ostrel
