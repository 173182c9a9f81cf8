#pragma once

#include "client/world/items/TimedItemModel.h"
#include "client/zoo/HumanTask.h"

namespace ostrel {

/// A plant that ripens by itself and is reaped a fixed number of times. Then a keeper digs it up, for a last pool.
class CropTileMapItemModel final : public TimedItemModel, public IWorkTarget {
    OSTREL_OBJECT(CropTileMapItemModel, TimedItemModel)
public:
    OSTREL_NESTED_ENUM(CropState, Growing, CanReap, NeedUproot, UprootQueue, Uprooting, CanUproot);

    explicit CropTileMapItemModel(int64_t instanceID);
    void Release() override;
    void RefreshPos() override;

    const Row<CropTileMapItemData>& NestCropTileMapItemData() const { return row; }
    const Ref<CropTileMapItem>& NestCropTileMapItem() const { return record; }
    const Row<TileMapItemData>& HarvestTileMapItemData() const { return harvestTileMapItemData; }
    const std::string& HarvestIcon() const { return harvestTileMapItemData->IconName; }
    int RemainReap() const { return record->RemainReap(); }
    int MaxReap() const { return row->MaxReap; }
    std::string RemainReapString() const { return Format("{0}/{1}", RemainReap(), MaxReap()); }
    DateTime NextReap() const { return record->NextReap(); }
    DateTime NextUproot() const { return record->NextUproot(); }
    /// In hearts.
    int UprootStamina() const { return row->UprootStamina; }
    TimeSpan UprootTimeSpan() const { return TimeSpan::FromSeconds(row->UprootTime); }

    CropState CurCropState() const;
    bool ReapCountDown() const { return IsRunning(NextReap()); }
    bool UprootCountDown() const { return IsRunning(NextUproot()); }
    TimeSpan RemainTimeSpan() const override;
    std::string ShowIcon() const override;
    bool ShowTaskFog() const override { return record->UprootHuman() > 0; }
    bool EnoughHeartToUproot() const { return HasHearts(UprootStamina()); }

    /// For a view that points the crop out.
    bool FeedAnimal_ReapTarget() const { return feedAnimal_ReapTarget; }
    void SetFeedAnimal_ReapTarget(bool value) { SetProperty(feedAnimal_ReapTarget, value, "FeedAnimal_ReapTarget"); }

    void ReapCommand();
    void StartUprootCommand();
    void UprootCommand();
    void AccelerateCommand();
    bool EnoughHeartFor(HumanTaskType) const override { return EnoughHeartToUproot(); }
    /// A keeper cannot be dropped on a crop.
    bool RequestWork(HumanTaskType) override { return false; }

private:
    void OnInstantiate() override;
    void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) override;
    void TileMapEntityData_PropertyChanged(Object& sender, PropertyName name) override;
    /// Carries the drop out as any item does, but tells the caller nothing of it.
    InteractionResult OstrelTileMapEntity_OnEndDragEvent(PointerEvent* pointer) override;
    bool IsCountingDown() const override { return RemainReap() != 0 ? ReapCountDown() : UprootCountDown(); }
    void OnCountDownEnded() override { NotifyPropertiesChanged({"CurCropState", "ShowIcon"}); }
    void OnRecordChanged(Object& sender, PropertyName name);

    /// Takes the effect away, and shows the fitting one again once the crop has come to rest.
    void RestartEffect();
    Routine ShowEffectLater();

    Row<CropTileMapItemData> row;
    Ref<CropTileMapItem> record;
    Row<TileMapItemData> harvestTileMapItemData;
    Weak<SceneObject> effect;
    RoutineHandle effectTask;
    bool feedAnimal_ReapTarget = false;
};

} // namespace ostrel
