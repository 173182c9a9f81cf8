/*
 * Drives a building through assembly, collecting and rest. CurLandscapeBuildState works the stage
 * out from the record and the task queue on each call, and the other queries and commands build on
 * it. Commands act only in their own stage: starting one queues a keeper task, while hurrying or
 * ending one goes to the server. Changes of the record come back through OnRecordChanged, which
 * renews the countdown and announces the state. Several methods compare states with < and >=, so
 * the order of the enum's values carries meaning.
 */
#include "client/world/items/LandscapeBuildTileMapItemModel.h"

#include "client/presentation/localization/Localization.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/TileMapItemViewModel.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/ClientService.h"

namespace ostrel {

namespace {

using enum LandscapeBuildTileMapItemModel::LandscapeBuildState;

// How long the camera takes to reach a building that has just been unblocked.
constexpr float showItselfSeconds = 0.3f;

} // namespace

OSTREL_REFLECT(LandscapeBuildTileMapItemModel) {
    OSTREL_READ_ONLY(NestLandscapeBuildItemData, NestLandscapeBuildTileMapItem, CurLandscapeBuildState);
    OSTREL_READ_ONLY(CombineCount, CombineItemIcon, LinkTimeString, ShowCombineGrid, Exp, Level, ExpMax, LevelString,
                     ExpString);
    OSTREL_READ_ONLY(RemainCollect, MaxCollect, CollectHeart, AccelerateString);
    OSTREL_COMMANDS(StartCombineAllCommand, StartCollectCommand, GetCollectDoneRewardsCommand);
    OSTREL_COMMANDS(AccelerateCombineAllCommand, AccelerateCollectCommand, AccelerateCollectIntervalCommand);
}

LandscapeBuildTileMapItemModel::LandscapeBuildTileMapItemModel(int64_t instanceID)
    : Base(instanceID), row(KindRow(&GameDataSet::GetLandscapeBuildItemData)),
      record(KindRecord(Inventory().LandscapeBuildTileMapItems())) {
    RefreshLife(MaxCollect(), RemainCollect());
    RefreshRewardPools(record->RewardsPool());
    record->PropertyChanged.Add(this, &Self::OnRecordChanged);
    CheckCountDown();
}

void LandscapeBuildTileMapItemModel::OnInstantiate() {
    Base::OnInstantiate();
    WatchMap();
    // ShowCombineGrid depends on whether a loose piece exists, so it has to be announced again
    // when these items change.
    BagManager::Instance().NormalTileMapItemModels()->CollectionChanged.Add(
        this, &Self::NormalTileMapItemModels_CollectionChanged);
}

// Undoes both subscriptions, the one from the constructor and the one from OnInstantiate, so no
// event reaches a released model.
void LandscapeBuildTileMapItemModel::Release() {
    Base::Release();
    record->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    BagManager::Instance().NormalTileMapItemModels()->CollectionChanged.Remove(
        this, &Self::NormalTileMapItemModels_CollectionChanged);
}

// The tests run in order of progress. With 4 shapes, a count of 0 is ZeroCombine, 1 to 3 is
// NeedMoreCombineYet, and from 4 on the combine task decides until it is done.
LandscapeBuildTileMapItemModel::LandscapeBuildState LandscapeBuildTileMapItemModel::CurLandscapeBuildState() const {
    if (CombineCount() < nestData->Shapes.Count()) {
        return CombineCount() == 0 ? ZeroCombine : NeedMoreCombineYet;
    }
    const Phase combining = PhaseOf(HumanTaskType::CombineLandscape, record->CombineDoneTime());
    if (combining != Phase::Done) {
        // Three entries are enough, because Phase::Done has been ruled out above. The order must
        // match Phase.
        constexpr LandscapeBuildState byPhase[] = {CanCombineAll, CombineAllQueue, Combining};
        return byPhase[static_cast<int>(combining)];
    }
    // A rest counts only while no collecting has an end time. When the rest runs out, the state
    // falls through to the phases below, with no change of the record needed.
    if (record->NextCollectDone() == NoTime && IsRunning(record->NextIntervalDone())) {
        return CollectInterval;
    }
    constexpr LandscapeBuildState byPhase[] = {Normal, CollectQueue, Collecting, CollectDone};
    return byPhase[static_cast<int>(PhaseOf(HumanTaskType::Collect_3, record->NextCollectDone()))];
}

// Only the three timed states have an end. IsCountingDown and RemainTimeSpan both rely on this, so
// a new timed state must be added here too.
DateTime LandscapeBuildTileMapItemModel::RunningUntil() const {
    switch (CurLandscapeBuildState()) {
    case Combining:
        return record->CombineDoneTime();
    case Collecting:
        return record->NextCollectDone();
    case CollectInterval:
        return record->NextIntervalDone();
    default:
        return NoTime;
    }
}

// A level lasts up to and including its threshold. With thresholds 10, 30 and 60, Exp 10 is still
// level 1, 11 is level 2, and 61 finds no threshold and stays at level 3. ExpMax uses the level
// less one as an index, so the table must not be empty.
int LandscapeBuildTileMapItemModel::Level() const {
    const int index = row->LevelMaxExp.IndexWhere([this](int threshold) { return threshold >= Exp(); });
    return index >= 0 ? index + 1 : row->LevelMaxExp.Count();
}

std::string LandscapeBuildTileMapItemModel::AccelerateString() const {
    // A remaining time exactly equal to the limit is still free.
    if (RemainTimeSpan().TotalSeconds() <= GameDataSet::Instance().FreeAccelerateTime()) {
        return Localized(TranslationID::Accelerate_Free);
    }
    return Localized(TranslationID::Accelerate_Consume, AccelerateConsumeAmount(), Localized(TranslationID::Diamond));
}

bool LandscapeBuildTileMapItemModel::TryEatEntity(const TileMapItemModel& item) const {
    const LandscapeBuildState state = CurLandscapeBuildState();
    if (BeFog() || Blocked()) {
        return false;
    }
    // Before CanCombineAll the building takes only its own piece, and from Normal on only the
    // listed food. In the states between, while it is ready, queued or combining, it takes
    // nothing.
    if (state < CanCombineAll) {
        return item.ItemID() == row->CombineItemID;
    }
    return state >= Normal && row->LandscapeEatItem.Any([&](const auto& food) { return food.ItemID == item.ItemID(); });
}

bool LandscapeBuildTileMapItemModel::ShowCombineGrid() const {
    const LandscapeBuildState state = CurLandscapeBuildState();
    if (Blocked() || state >= Normal) {
        return false;
    }
    const auto isPiece = [this](const Ref<TileMapItemModel>& item) { return item->ItemID() == row->CombineItemID; };
    // With no piece placed yet, the grid shows only if a matching piece lies among the normal
    // items. After the first piece it stays until the building is assembled.
    return state != ZeroCombine || BagManager::Instance().NormalTileMapItemModels()->Items().Any(isPiece);
}

std::string LandscapeBuildTileMapItemModel::CombineItemIcon() const {
    return GameDataSet::Instance().GetTileMapItemData(row->CombineItemID)->IconName;
}

// Gathers the properties that hang on the state, for callers that change it by the record, the
// queue or the clock.
void LandscapeBuildTileMapItemModel::AnnounceState() {
    NotifyPropertiesChanged({"IconColor", "CurLandscapeBuildState", "ShowCombineGrid", "AccelerateString"});
}

void LandscapeBuildTileMapItemModel::OnRecordChanged(Object&, PropertyName name) {
    if (name == "CollectHuman" || name == "CombineAllHuman") {
        NotifyPropertyChanged("ShowTaskFog");
    } else if (name == "Exp") {
        // The level is computed from Exp, so its text can change along with it.
        NotifyPropertiesChanged({"ExpString", "LevelString"});
    } else if (name == "CombineCount") {
        NotifyPropertyChanged("CombineCount");
    } else if (name == "RemainCollect") {
        RefreshLife(MaxCollect(), RemainCollect());
        // The price depends on the turn, so it moves with RemainCollect.
        NotifyPropertyChanged("CollectHeart");
    } else if (name == "RewardsPool") {
        RefreshRewardPools(record->RewardsPool());
    }
    // Runs for every property, including the end times, which have no branch of their own.
    CheckCountDown();
    AnnounceState();
}

void LandscapeBuildTileMapItemModel::NormalTileMapItemModels_CollectionChanged(
    Object&, const NotifyCollectionChangedEventArgs&) {
    NotifyPropertyChanged("ShowCombineGrid");
}

void LandscapeBuildTileMapItemModel::TileMapEntityData_PropertyChanged(Object& sender, PropertyName name) {
    Base::TileMapEntityData_PropertyChanged(sender, name);
    // Only the moment of unblocking matters here: the camera moves to the building and its info
    // opens.
    if (name == "Blocked" && !Blocked()) {
        const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
        grid->CameraMoveTo(grid->EntityCellCenter(TilePos()), showItselfSeconds);
        SetShowInfo(true);
        NotifyPropertyChanged("ShowCombineGrid");
    }
}

void LandscapeBuildTileMapItemModel::StartCombineAllCommand() {
    if (CurLandscapeBuildState() == CanCombineAll) {
        Enqueue(HumanTaskType::CombineLandscape);
        AnnounceState();
    }
}

void LandscapeBuildTileMapItemModel::StartCollectCommand() {
    // The hearts asked for are those of the coming turn. With MaxCollect 10 and RemainCollect 8,
    // that is turn 3.
    if (CheckNpcState(CollectHeart()) && CurLandscapeBuildState() == Normal) {
        Enqueue(HumanTaskType::Collect_3);
        AnnounceState();
    }
}

// Answers whether the task is in the queue afterwards, so a building that was already queued also
// gives true. Every type other than CombineLandscape is treated as collecting.
bool LandscapeBuildTileMapItemModel::RequestWork(HumanTaskType type) {
    if (type == HumanTaskType::CombineLandscape) {
        StartCombineAllCommand();
        return CurLandscapeBuildState() == CombineAllQueue;
    }
    StartCollectCommand();
    return CurLandscapeBuildState() == CollectQueue;
}

void LandscapeBuildTileMapItemModel::AccelerateCombineAllCommand() {
    if (CurLandscapeBuildState() == Combining) {
        Server().AccelerateHumanTask(record->CombineAllHuman(), HumanTaskType::CombineLandscape);
    }
}

void LandscapeBuildTileMapItemModel::AccelerateCollectCommand() {
    if (CurLandscapeBuildState() == Collecting) {
        Server().AccelerateHumanTask(record->CollectHuman(), HumanTaskType::Collect_3);
    }
}

// No keeper works during a rest, so the request names the building and not a human task.
void LandscapeBuildTileMapItemModel::AccelerateCollectIntervalCommand() {
    if (CurLandscapeBuildState() == CollectInterval) {
        Server().AccelerateLandscapeCollectInterval(InstanceID());
    }
}

void LandscapeBuildTileMapItemModel::GetCollectDoneRewardsCommand() {
    if (CurLandscapeBuildState() == CollectDone) {
        // Asks for no more cells than the map can give. With 5 map items in the pool and room for
        // 3, it looks for 3 cells, and the request goes out even if there are none.
        const int enough =
            std::min(PoolRewardTileMapItemCount(), TileMapItemViewModel::Instance()->OverritePutableSum());
        Server().EndCollect(InstanceID(), OrderedSet(FindRewardCells(OwnCell::Kept, enough)));
    }
}

// The command tests for CollectDone itself, so in other states the click does only what the base
// class does.
void LandscapeBuildTileMapItemModel::OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) {
    Base::OstrelTileMapEntity_OnValidPointerClickEvent(pointer);
    GetCollectDoneRewardsCommand();
}

} // namespace ostrel
