#pragma once

#include "client/world/items/TileMapItemModel.h"
#include "client/zoo/HumanTask.h"

namespace ostrel {

class BooleanEvent;
class IDataContext;
class OstrelHumanMotion;

OSTREL_ENUM(HumanMoveState, Idle, Walk, Run);

/// A keeper. In every frame it turns the reservation that `HumanTaskViewModel` holds for it into a way to walk, and
/// on arrival asks the server to start the work. Without one it wanders now and then.
///
/// Its mind and its legs are in keepers/.
class HumanTileMapItemModel : public TileMapItemModel {
    OSTREL_OBJECT(HumanTileMapItemModel, TileMapItemModel)
public:
    explicit HumanTileMapItemModel(int64_t instanceID);
    void Release() override;

    const Row<HumanTileMapItemData>& NestHummanData() const { return nestHumanTileMapItemData; }
    const Ref<HumanTileMapItem>& NestHumanTileMapItem() const { return nestHumanTileMapItem; }
    ostrel::HumanCatgory HumanCatgory() const { return nestHumanTileMapItemData->HumanCatgory; }

    // Place

    /// The keeper has left the cells, for the finer path grid or the tourists' paths, and holds none.
    bool LocalOnPath() const { return localOnPath; }
    /// Off the paths, he holds `cell` where given, else the one that his record names.
    void SetLocalOnPath(bool value, std::optional<Vec2PosInt> cell = std::nullopt);
    bool OnPath() const { return nestHumanTileMapItem->OnPath(); }
    /// Where the keeper is while off the cells.
    Vec3Pos RealPos() const { return nestHumanTileMapItem->RealPos(); }
    Vec3Pos LocalRealPos() const { return localRealPos; }
    /// As the server last heard, on the cells or off them.
    Vector3 StandingPos() const;
    void RefreshPos() override;

    // Work, as the server has it

    bool InMaintain() const;
    bool InUproot() const;
    bool InCollect() const;
    bool InFix() const;
    bool InClean() const;
    bool InCombineLandscape() const;
    bool InFixDisplayZone() const;
    bool InFeed() const { return !HumanFeed().feedDispalyZone.empty(); }
    bool InWork() const { return WorkItemID() || InFixDisplayZone() || InFeed(); }
    /// The work that the keeper is at, named for the info bubble: "Maintain", "Collect" and so on, or empty when free.
    std::string_view CurWork() const;
    const HumanFeedData& HumanFeed() const { return nestHumanTileMapItem->HumanFeed(); }

    /// The food that this keeper was making is ready.
    void FinishFoodOrder();
    const Ref<BooleanEvent>& FinishFoodOrderEvent() const { return mFinishFoodOrderEvent; }

    // The way to work

    /// It lasts from the first step until the work is over.
    const HumanTask& CurHumanTask() const { return curHumanTask; }
    HumanTaskType CurHumanTaskType() const { return curHumanTask.humanTaskType; }
    /// The points still to be walked, the next one first.
    const List<Vector3>& PathNodes() const { return pathNodes; }
    HumanMoveState CurHumanMoveState() const;
    int SpeedInt() const { return static_cast<int>(CurHumanMoveState()); }
    /// False, and the way stays as it was, when the target cannot be reached.
    bool GenerateNewPath(Vector3 target, bool judgeFill);
    void ClearPath() { SetPathNodes({}); }

    // Figure

    void SetMoveDirection(Vector3 direction) const;
    void SetTrigger(const std::string& name) const;
    void HideBodyMethod(float duration) const;
    void ShowBodyMethod(float duration) const;

    /// When the keeper's task, work, fog or blockade changes.
    Action OnHumanStateChanged;
    /// The server has been asked to start the work, and has not answered yet.
    bool tryHumanTaskLock = false;

protected:
    void OnInstantiate() override;
    Vector3 GetInstantiatePos() const override { return StandingPos(); }
    void RefreshMemoryPos() override;
    void TileMapEntityData_PropertyChanged(Object& sender, PropertyName name) override;
    void OstrelTileMapEntity_OnBeginDragEvent(PointerEvent* pointer) override;
    void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) override;

    /// That of the walking figure.
    Weak<IDataContext> dataContext;

private:
    static constexpr std::string_view infoKey = "HumanUpdateInfo";
    static constexpr std::string_view mindKey = "HumanMind";
    static constexpr std::string_view wanderKey = "HumanTryWander";
    static constexpr std::string_view walkKey = "HumanMove";
    static constexpr std::string_view faceZoneKey = "InitInFixDisplayZone";

    void CreateFigure();
    /// The once-a-second turn that every ticking map item has. Nothing that a keeper shows changes by the second.
    void HumanUpdateInfo() {}
    /// The map item that the server has this keeper working on.
    std::optional<int64_t> WorkItemID() const;
    void ResumeWork();
    void InitInFixDisplayZone();
    void InitInWorkState(Vector3 facing);
    /// Tells the keeper's views what it is at; a start seen in play opens its bubble.
    void RefreshInWork(bool showStart = true);
    void AnnounceState() const;
    void NestHumanTileMapItem_PropertyChanged(Object& sender, PropertyName name);
    void Instance_ReplySetHumanWanderStateEvent(int64_t instanceID, bool onPath, Vec3Pos position, Vec2PosInt cell,
                                                InventoryResult result);

    // keepers/Mind.cpp

    void HumanMind();
    void HumanTryWander();
    void StartWander();
    bool CanDecide() const;
    void SetCurHumanTask(HumanTask value);
    /// Holds the task's target and watches it. False when that is not possible in this frame.
    bool TakeTarget(const HumanTask& task);
    bool TakeAnimalOfBlock(const HumanTask& task);
    bool TakeItem(const Ref<TileMapItemModel>& item);
    void EndTask();
    void CancelTask();
    void PauseToFeed();
    Vector3 TargetPoint() const;
    void TaskItemModelOstrelTileMapEntity_OnBeginDragEvent(PointerEvent* pointer);
    void CurTaskDisplayZoneBlockItemModel_PropertyChanged(Object& sender, PropertyName name);

    // keepers/Legs.cpp

    void SetPathNodes(List<Vector3> value);
    void OnMoveStateChanged(HumanMoveState before);
    bool IsHeadingFor(Vector3 point) const;
    void HumanMove();
    void MoveTo(Vector3 point);
    void FaceOccupiedCell(Vec2PosInt cell);
    void ReportPlace();
    void OnArrived();
    void AskToStart();
    void TransmitIfFar();
    Routine Transmit(Vector3 target);

    Row<HumanTileMapItemData> nestHumanTileMapItemData;
    Ref<HumanTileMapItem> nestHumanTileMapItem;
    Ref<BooleanEvent> mFinishFoodOrderEvent;
    Weak<OstrelHumanMotion> humanMotion;
    bool localOnPath = false;
    Vec3Pos localRealPos;

    HumanTask curHumanTask;
    /// The task's map item, or the animal that is to be fed.
    Weak<TileMapItemModel> curTaskItemModel;
    Weak<DisplayZoneItemModel> curTaskDisplayZoneItemModel;
    Weak<DisplayZoneBlockItemModel> curTaskDisplayZoneBlockItemModel;
    List<Vector3> pathNodes;

    RoutineHandle transmitRoutine;
    /// The one delayed action that can be pending: taking up the saved work, or the end of a pause.
    RoutineHandle scheduledAction;
};

} // namespace ostrel
