#pragma once

#include "client/world/IInfoContent.h"
#include "engine/core/AwaitedReply.h"
#include "engine/core/Color.h"
#include "engine/scene/Routine.h"
#include "framework/binding/BindableObject.h"
#include "framework/collections/ObservableList.h"
#include "gamedata/GameDataSet.h"
#include "server/link/Messages.h"
#include "server/link/Results.h"
#include "server/state/InventoryMessage.h"

namespace ostrel {

class DisplayZoneBlockItemModel;
class DisplayZoneItemModel;
class IEntityData;
class IServerService;
class OstrelTileMapEntity;
class OstrelTileMapEntityData;
class PointerEvent;
class PoolReawrdItemModel;
class SceneObject;
class TileAnimationEffect;
enum class InformationType : int32_t;
enum class TileMapEntityInteractionResult : int32_t;

/// One item on the map, and the base of every kind. It joins the server's record, the item's row and its entity in the
/// scene, and turns drags and taps into requests. It never changes its own record: every move comes back as a push.
///
/// The bodies are in base/, a file for each heading below.
class TileMapItemModel : public BindableObject, public IInfoContent {
    OSTREL_OBJECT(TileMapItemModel, BindableObject)
public:
    /// How the entity leaves the map.
    OSTREL_NESTED_ENUM(DestoryType, None, Normal, Merge, NormalMergeTarget, SpecialMergeTarget, PollutionHealthyTree);
    using InteractionResult = TileMapEntityInteractionResult;
    using PoolRewards = ObservableList<Ref<PoolReawrdItemModel>>;

    /// The record must be in the inventory mirror. There is no entity yet.
    explicit TileMapItemModel(int64_t instanceID);

    // Properties

    const Row<TileMapItemData>& NestData() const { return nestData; }
    const Ref<TileMapItem>& NestMessage() const { return nestMessage; }
    const std::string& ItemID() const { return nestData->ItemID; }
    int64_t InstanceID() const { return nestMessage->InstanceID(); }
    ostrel::ItemType ItemType() const { return nestData->ItemType; }
    TileMapItemCatgory Catgory() const { return nestData->Catgory; }
    std::string Name() const;
    std::string Des() const;
    const std::string& IconName() const { return nestData->IconName; }
    bool Obstacle() const { return nestData->Obstacle; }
    bool IsStatic() const { return nestMessage->IsStatic(); }
    Vec2PosInt TilePos() const { return nestMessage->TilePos(); }

    /// It is on show in an enclosure, and holds no cell.
    bool Display() const;
    std::string DisplayZone() const { return nestMessage->DisplayData().stringValue; }
    int DisplayZoneBlock() const { return nestMessage->DisplayData().intValue; }
    Vector3 DisplayPos() const;
    const Ref<DisplayZoneItemModel>& CurDisplayZoneItemModel() const { return curDisplayZoneItemModel; }
    const Ref<DisplayZoneBlockItemModel>& CurDisplayZoneBlockItemModel() const { return curDisplayZoneBlockItemModel; }

    /// Null before the game scene, and from the end of the frame in which the entity is destroyed.
    Ref<ostrel::OstrelTileMapEntity> OstrelTileMapEntity() const { return entity; }
    /// Null until there is an entity; it can still be read after `Release`.
    const Ref<OstrelTileMapEntityData>& EntityData() const { return entityData; }
    Ref<SceneObject> RootTransform() const;
    Vector2 BubbleOffest() const;
    bool BeDrag() const;
    bool BeFog() const;
    bool Blocked() const;

    bool ShowInfo() const override { return showInfo; }
    /// A lesson of `stage` holds the item still until it lets go. The item's own taps and claims neither take nor
    /// release this hold.
    void HoldForLesson(uint64_t stage) { lessonHold = stage; }
    void ReleaseLessonHold() { lessonHold = 0; }
    /// The stage of the lesson that holds it, or 0.
    uint64_t LessonHold() const { return lessonHold; }
    void SetShowInfo(bool value) override;
    virtual std::string ShowIcon() const { return nestData->Icon; }
    /// The cloud of dust while a keeper works on it.
    virtual bool ShowTaskFog() const { return false; }
    int IconLayer() const;
    std::string MaterialString() const;
    Color IconColor() const;

    // Entity

    void InstantiateOstrelTileMapEntity(TileCreateType createType, bool spawnEffect, bool checkHandBook);
    /// Takes the entity off the map in the manner of `DeadType`. Harmless twice.
    virtual void Release();
    void DoDestory();
    void RefreshBeFog(bool fogged);
    /// Tells the server that the player has seen this item, while the handbook still waits for it.
    void CheckHandBook();

    DestoryType DeadType = DestoryType::None;

    // Placement

    /// Updates the neighbour lists of this item and of its old and new neighbours.
    void RefreshAround();
    /// The same for its present neighbours alone.
    void RefreshNeighbours() const;
    /// Sends the entity to where the record says that it stands.
    virtual void RefreshPos();
    /// Does nothing while an earlier move runs.
    void MoveAnim(Vector3 target, float duration);
    bool IsGliding() const { return moveAnimLock; }
    void RefreshCurDisplayItemModel();
    /// The cells that its shape covers when it stands on `anchor`.
    List<Vec2PosInt> CellsAt(Vec2PosInt anchor) const;

    void AddPutablePathableValues();
    void ReleasePutablePathableValues();
    void AddPutValues();
    /// The same as the item stands on `anchor`, which its record may not name yet.
    void AddPutValues(Vec2PosInt anchor);
    void AddPathNotValues();
    void ReleasePutValues();
    void ReleasePathNotValues();

    // Drag

    /// Asks the server to move it. While one such request is under way, another is dropped.
    void ClientServiceSetEntityPos(Vec2PosInt cell);
    void RestorePendingMergeState();
    /// Puts this keeper down beside the target, and gives them the work.
    void DoAllotTask(const IEntityData& target, HumanTaskType taskType);

    /// A tutorial's limits: which items may join a merge, which may be dropped on, and whether only enclosures count.
    Callback<bool(int64_t)> MergeFilter;
    Callback<bool(int64_t)> MergeTargetFilter;
    bool tutorialDisplay = false;

    // Countdown: for the kinds that have work with a due time.

    virtual TimeSpan RemainTimeSpan() const { return {}; }
    std::string RemainTimeString() const;
    /// The price of finishing at once.
    Row<ostrel::AccelerateConsume> AccelerateConsume() const;
    int AccelerateConsumeAmount() const;
    virtual bool AccelerateFree() const { return AccelerateConsumeAmount() == 0; }

    // Pool: for the kinds that hold rewards until the player takes them.

    const Ref<PoolRewards>& PoolRewardItemModels() const { return poolRewardItemModels; }
    /// How many cells the rewards need.
    int PoolRewardTileMapItemCount() const;
    bool HasRoomForPool() const;
    /// "True" or "False".
    std::string EnoughEmptyGetPoolReward() const;
    std::string FirstPoolRewardIcon() const;

protected:
    /// For a kind's constructor. These throw when the data are missing, and the item then gets no model.
    template <class Kind>
    Row<Kind> KindRow(Row<Kind> (GameDataSet::*find)(std::string_view) const) const {
        return Required((GameDataSet::Instance().*find)(ItemID()), "row");
    }
    template <class Record>
    Ref<Record> KindRecord(const MirrorDictionary<int64_t, Record>& records) const {
        return Required(records.Get(InstanceID()), "record");
    }
    static InventoryMessage& Inventory();
    static IServerService& Server();

    /// A key of the frame dispatcher that is this item's own.
    std::string DispatchKey(std::string_view purpose = {}) const;

    // Entity

    /// When the entity first shows.
    virtual void OnInstantiate() { DeadType = DestoryType::Normal; }
    virtual void PlaySpawnEffect();
    virtual void PlayIdleEffect() {}
    virtual void PlayDestoryEffect();
    virtual void NestMessage_PropertyChanged(Object& sender, PropertyName name);
    virtual void TileMapEntityData_PropertyChanged(Object& sender, PropertyName name);
    Ref<TileAnimationEffect> AnimationEffect() const;
    /// Copies an effect's template to where the entity is.
    Ref<SceneObject> CreateEffect(const Ref<SceneObject>& effect) const;
    void RefreshIsStatic();
    void RefreshCanMerge();
    void RefreshDisplay();

    // Placement

    virtual Vector3 GetInstantiatePos() const;
    /// Notes where the entity rests, and marks its cells.
    virtual void RefreshMemoryPos();
    virtual void RefreshCurDisplayZoneBlockItemModel();
    /// Back to where it rests, after a drop that came to nothing.
    void MoveBack();

    // Drag. The pointer is null when a drag is ended for the player.

    virtual void OstrelTileMapEntity_OnBeginDragEvent(PointerEvent* pointer);
    virtual void OstrelTileMapEntity_OnDragEvent(PointerEvent* /*pointer*/) {}
    virtual InteractionResult OstrelTileMapEntity_OnDragEnterNewGridEvent(Vec2PosInt cell);
    virtual InteractionResult OstrelTileMapEntity_OnEndDragEvent(PointerEvent* pointer);
    /// Takes back what the drag has shown on other items, also when it ends without a drop.
    virtual void EndDragPreview();

    // Tap

    /// Every tap; it passes on those that are not taken by fog, a blockade or the remove mode.
    virtual void OstrelTileMapEntity_OnPointerClickEvent(PointerEvent* pointer);
    virtual void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer);
    virtual void OnClickEffectCompleted() { inputLock = false; }
    virtual bool InputValid() const { return !inputLock && lessonHold == 0; }
    /// An item that a lesson to come holds says so, rather than leave the tap unanswered.
    void OnRefusedClick();
    void ClickHint();
    void LandscapeCheck();

    // Countdown

    virtual bool IsCountingDown() const { return false; }
    /// Where a kind announces the state that follows the countdown.
    virtual void OnCountDownEnded() {}
    /// Call when a due time has changed: a countdown that runs is shown from now on.
    void CheckCountDown();
    /// Refreshes a running countdown every second until the release. Call from `OnInstantiate`.
    void StartCountDownTick();
    void RefreshCountDown();

    // Pool

    /// Whether a reward may land on the item's own cell, which is so when the item leaves with it.
    enum class OwnCell { Kept, Freed };

    /// From a record's `RewardsPool`.
    void RefreshRewardPools(std::string_view rewardsPool);
    /// A cell for each map item of the pool, beside its like where there are any, until there are `enough`.
    List<Vec2PosInt> FindRewardCells(OwnCell ownCell, int enough = INT32_MAX) const;
    /// Throws the pool's map items onto the cells, which are reserved until they have landed.
    void DropRewards(const List<Vec2PosInt>& cells) const;
    void FlyEcologyOfPool() const;
    /// What a claim shows besides its sound and the rewards' flight to their cells.
    struct ClaimShow {
        bool throwParticle = true;
        bool ecologyIcons = true;
    };
    /// Takes as much of the pool as there is room for, and locks the input: the kind unlocks it when its record
    /// changes. Gives the cells to send with the kind's request, or none when the map is full.
    std::optional<CellSet> ClaimPool(OwnCell ownCell, ClaimShow show);
    std::optional<CellSet> ClaimPool(OwnCell ownCell) { return ClaimPool(ownCell, ClaimShow()); }

    Row<TileMapItemData> nestData;
    Ref<TileMapItem> nestMessage;
    Weak<ostrel::OstrelTileMapEntity> entity;
    Ref<OstrelTileMapEntityData> entityData;
    Ref<DisplayZoneItemModel> curDisplayZoneItemModel;
    Ref<DisplayZoneBlockItemModel> curDisplayZoneBlockItemModel;
    Ref<PoolRewards> poolRewardItemModels;
    bool showInfo = false;
    bool moveAnimLock = false;
    /// Waits while a move to another cell is asked for.
    AwaitedReply<int64_t, Vec2PosInt, InventoryResult> setPosReply;
    /// While a tap's answer or a claim is under way.
    bool inputLock = false;
    bool refreshTimeDown = false;

private:
    struct Drop;
    struct Move {
        Vector3 from;
        Vector3 to;
        float duration = 0;
        float elapsed = 0;
        bool overtaken = false; // The record's cell has changed since it began.
    };

    /// What it has written into one cell layer, so that erasing that needs no search of the map.
    struct CellMarks {
        void Add(InformationType layer, int64_t instanceID, const List<Vec2PosInt>& more);
        void Erase(InformationType layer, int64_t instanceID);

        List<Vec2PosInt> cells;
    };

    static constexpr std::string_view moveKey = "MoveAnim";
    static constexpr std::string_view awaitZoneKey = "RefreshCurDisplayZoneBlockItemModel";

    template <class Found>
    Found Required(Found found, std::string_view what) const {
        if (!found) {
            ThrowMissing(what);
        }
        return found;
    }
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    void FillEntityData();
    void Subscribe();
    void Unsubscribe();
    Routine Spawn(TileCreateType createType, bool spawnEffect, bool checkHandBook);
    void ShowMergeRewards() const;
    void LeaveMap();
    void RequestHandbookCheck(std::string_view entryID) const;

    Vector3 RestingPos() const;
    bool IsOffGrid() const;
    bool HoldsCells() const { return !Display() && !IsOffGrid(); }
    void OnCellChanged();
    void OnDisplayDataChanged();
    void CurDisplayZoneItemModel_PropertyChanged(Object& sender, PropertyName name);
    void StepMove();
    void OnMoveEnded();

    Drop DropAt(Vec2PosInt cell) const;
    bool TutorialRefusesTarget(const Drop& drop) const;
    bool IsOwnBlock(const Drop& drop) const;
    InteractionResult PreviewDisplay(const Drop& drop) const;
    InteractionResult CarryOut(const Drop& drop);
    void PutOn(Vec2PosInt cell);
    void PutOnNearestEmpty();
    /// The cells that it leaves behind when it moves to `taken`.
    List<Vec2PosInt> CellsVacatedFor(const List<Vec2PosInt>& taken) const;
    void Shove(const Drop& drop);
    void Exchange(const Drop& drop);
    InteractionResult PutOnDisplay(const Drop& drop);
    void PopZoneExperience(const DisplayZoneItemModel& zone) const;
    void PutInNutritionRoom(const Drop& drop);
    void FeedToLandscape(int64_t buildingID);
    void LetWander();
    /// Whether a reply that names an item first is about this one.
    auto IsAboutThis() const {
        return [this](int64_t instanceID, const auto&...) { return instanceID == InstanceID(); };
    }
    void Instance_ReplySetEntityPosEvent(int64_t instanceID, Vec2PosInt cell, InventoryResult result);
    void Instance_ReplyEntityToDisplayZoneEvent(int64_t instanceID, const std::string& zoneID, int block,
                                                GameStateResult result);
    void Instance_ReplyLandscapeBuildEatEvent(int64_t buildingID, int64_t instanceID, InventoryResult result);
    void TouristAreaPut_OnRaiseReplySetHumanWanderStateEvent(int64_t instanceID, bool onPath, Vec3Pos position,
                                                             Vec2PosInt cell, InventoryResult result);
    AwaitedReply<int64_t, const std::string&, int, GameStateResult> displayReply;
    AwaitedReply<int64_t, int64_t, InventoryResult> eatReply;
    AwaitedReply<int64_t, bool, Vec3Pos, Vec2PosInt, InventoryResult> wanderReply;

    // Merge

    void PreviewMerge(const TileMapItemModel& target);
    InteractionResult Merge(const Drop& drop);
    void Swap(const Drop& drop);
    /// The pan that merging it gives, unless the player has one already.
    Row<TileMapItemData> FirstPanMade() const;
    static bool CheckMergeResultHumanCatgory(HumanCatgory catgory, std::string_view itemID, std::string_view otherID);

    /// The group of the merge that is being previewed.
    List<Ref<IEntityData>> pendingList;
    std::string lanscapeBuildItemID;
    RoutineHandle spawnTask;
    Move move;
    CellMarks putMarks;
    CellMarks pathMarks;
    bool released = false;
    uint64_t lessonHold = 0;
};

} // namespace ostrel
