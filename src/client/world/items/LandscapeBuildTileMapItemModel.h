#pragma once

#include "client/world/items/BuildTileMapItemModel.h"
#include "client/zoo/HumanTask.h"

namespace ostrel {

/// A building that is put together from as many pieces as it has cells. Then keepers collect from it, with a rest after
/// every few turns, and it grows by what it is fed.
class LandscapeBuildTileMapItemModel final : public BuildTileMapItemModel, public IWorkTarget {
    OSTREL_OBJECT(LandscapeBuildTileMapItemModel, BuildTileMapItemModel)
public:
    OSTREL_NESTED_ENUM(LandscapeBuildState, ZeroCombine, NeedMoreCombineYet, CanCombineAll, CombineAllQueue, Combining,
                       Normal, CollectQueue, Collecting, CollectDone, CollectInterval);

    explicit LandscapeBuildTileMapItemModel(int64_t instanceID);
    void Release() override;

    const Row<LandscapeBuildItemData>& NestLandscapeBuildItemData() const { return row; }
    const Ref<LandscapeBuildTileMapItem>& NestLandscapeBuildTileMapItem() const { return record; }

    int CombineCount() const { return record->CombineCount(); }
    std::string LinkTimeString() const { return TimeSpan::FromSeconds(row->CombineTime).ToString(R"(hh\:mm\:ss)"); }
    /// The cells that its pieces are to fill are marked out.
    bool ShowCombineGrid() const;
    /// The picture of the piece that fills one cell of the grid.
    std::string CombineItemIcon() const;

    int Exp() const { return record->Exp(); }
    int Level() const;
    int ExpMax() const { return row->LevelMaxExp[Level() - 1]; }
    std::string LevelString() const { return Format("Lv{0}", Level()); }
    std::string ExpString() const { return Format("{0}/{1}", Exp(), ExpMax()); }

    int RemainCollect() const { return record->RemainCollect(); }
    int MaxCollect() const { return row->MaxCollect; }
    int CollectHeart() const { return row->CollectHearts.GetValue(MaxCollect() - RemainCollect() + 1); }
    bool EnoughHeartToCollect3() const { return HasHearts(CollectHeart()); }

    LandscapeBuildState CurLandscapeBuildState() const;
    TimeSpan RemainTimeSpan() const override { return RemainOf(RunningUntil(), 0); }
    std::string AccelerateString() const;
    bool ShowTaskFog() const override { return record->CollectHuman() > 0 || record->CombineAllHuman() > 0; }
    /// Whether it takes this item now.
    bool TryEatEntity(const TileMapItemModel& item) const;

    void StartCombineAllCommand();
    void StartCollectCommand();
    void GetCollectDoneRewardsCommand();
    // These three pay without asking again.
    void AccelerateCombineAllCommand();
    void AccelerateCollectCommand();
    void AccelerateCollectIntervalCommand();
    bool EnoughHeartFor(HumanTaskType type) const override {
        return type != HumanTaskType::Collect_3 || EnoughHeartToCollect3();
    }
    bool RequestWork(HumanTaskType type) override;

private:
    /// The end of the assembling, collecting or rest that is under way; `NoTime` when there is none.
    DateTime RunningUntil() const;

    void OnInstantiate() override;
    void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) override;
    void TileMapEntityData_PropertyChanged(Object& sender, PropertyName name) override;
    bool IsCountingDown() const override { return RunningUntil() != NoTime; }
    void OnCountDownEnded() override { AnnounceState(); }
    void BuildUpdateInfo() override { NotifyPropertyChanged("AccelerateString"); }
    void OnRecordChanged(Object& sender, PropertyName name);
    void NormalTileMapItemModels_CollectionChanged(Object& sender, const NotifyCollectionChangedEventArgs& change);
    void AnnounceState();

    Row<LandscapeBuildItemData> row;
    Ref<LandscapeBuildTileMapItem> record;
};

} // namespace ostrel
