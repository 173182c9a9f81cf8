#pragma once

#include "client/panels/PanelViewModel.h"
#include "client/zoo/HumanTask.h"
#include "engine/core/OrderedSet.h"
#include "gamedata/Enums.h"
#include "server/link/Results.h"

namespace ostrel {

class DisplayZoneBlockItemModel;
class DisplayZoneItemModel;
class TileMapItemModel;

/// Decides which keeper walks to which work. Targets wait in a queue for each kind of work, and twice a second each
/// gets the nearest free keeper. The reservation lasts until the keeper arrives and the server has answered.
class HumanTaskViewModel final : public PanelViewModel<HumanTaskViewModel> {
    OSTREL_OBJECT(HumanTaskViewModel, BindableObject)
public:
    template <class Model>
    using Queue = OrderedSet<Ref<Model>>;

    void Initialize() override;
    void Release() override;

    /// The map items that wait for one kind of work. An item's start command adds it; it must be an `IWorkTarget`.
    Queue<TileMapItemModel>& ItemQueue(HumanTaskType type) { return itemQueues[type]; }
    /// False outside the game scene.
    static bool IsQueued(const TileMapItemModel& item, HumanTaskType type);
    /// For an item that leaves the map: it waits no longer, and whoever was on the way to it is free.
    void ForgetTarget(const TileMapItemModel& item);
    /// The same for an enclosure's repair, and for a block's cooking and serving.
    void ForgetTarget(DisplayZoneItemModel& zone);
    void ForgetTarget(DisplayZoneBlockItemModel& block);

    Queue<DisplayZoneItemModel> FixDisplayZoneQueue;
    Queue<DisplayZoneBlockItemModel> FeedOrderDoingQueue;
    /// No keeper is sent to these: they only make the one who served pause.
    Queue<DisplayZoneBlockItemModel> FeedQueue;

    /// The keeper's reservation.
    std::optional<HumanTask> HuamnHaveTask(int64_t keeperID) const;
    void AutoAllotHumanTask();
    /// Of equally near keepers, the first in the list.
    std::optional<int64_t> NearFreeHuman(Vector3 point, HumanCatgory catgory) const;

    /// These two give the work to this keeper, and take it from whoever had it.
    void ClaimTask(int64_t keeperID, HumanTaskType type, int64_t targetID);
    void ClaimTask(int64_t keeperID, HumanTaskType type, const std::string& zoneID);
    /// Frees the keeper and takes the target out of its queue. Does nothing for a keeper without a reservation.
    void CancelTask(int64_t keeperID, const HumanTask& task);

private:
    void DropStaleReservations();
    void AllotItems(HumanTaskType type);
    void Allot(const HumanTask& task, Vector3 point, HumanCatgory catgory);
    /// Who is on the way to the task's target. On a map item, any kind of work counts.
    std::optional<int64_t> HolderOf(const HumanTask& task) const;
    void Reassign(const HumanTask& task, int64_t keeperID);
    /// Frees whoever holds the task.
    void Unreserve(const HumanTask& task);
    void Dequeue(const HumanTask& task);
    void AddFeedTask(int64_t keeperID);

    void Instance_ReplyStartHumanTaskEvent(int64_t taskItemInstanceID, const std::string& taskItemID, int64_t keeperID,
                                           HumanTaskType type, InventoryResult result);
    void OnWorkStarted(const HumanTask& task, int64_t keeperID);

    Dictionary<HumanTaskType, Queue<TileMapItemModel>> itemQueues;
    /// The reservations, by keeper.
    Dictionary<int64_t, HumanTask> WaitHumanTask;
};

} // namespace ostrel
