#pragma once

#include "client/world/items/BuildTileMapItemModel.h"
#include "client/zoo/HumanTask.h"

namespace ostrel {

class NutritionTileMapItemModel;

/// A kitchen with three slots for snacks and tonics. Once they are full, each gives a keeper one to three turns of
/// collecting; after the last the server empties them.
class NutritionRoomTileMapItemModel final : public BuildTileMapItemModel, public IWorkTarget {
    OSTREL_OBJECT(NutritionRoomTileMapItemModel, BuildTileMapItemModel)
public:
    OSTREL_NESTED_ENUM(NutritionRoomState, WaitNutrition, Normal, CollectQueue, Collecting, CollectDone);
    static constexpr int SlotCount = 3;

    explicit NutritionRoomTileMapItemModel(int64_t instanceID);
    void Release() override;

    const Row<NutritionRoomItemData>& NestNutritionRoomItemData() const { return row; }
    const Ref<NutritionRoomTileMapItem>& NestNutritionRoomTileMapItem() const { return record; }
    /// These three are empty while the slot is.
    std::string NutritionOneIconName() const { return IconOf(record->NutritionOne()); }
    std::string NutritionTwoIconName() const { return IconOf(record->NutritionTwo()); }
    std::string NutritionThreeIconName() const { return IconOf(record->NutritionThree()); }

    int TotalCollect() const { return CollectDataCalculate.Count(); }
    int RemainCollect() const { return record->RemainCollect(); }
    DateTime NextCollectDone() const { return record->NextCollectDone(); }
    /// These two are of the next turn, and 0 when there is none.
    int CollectTime() const { return OfNextTurn(&NutritionTileMapItemData::CllectTime); }
    int CollectHeart() const { return OfNextTurn(&NutritionTileMapItemData::CllectHeart); }

    NutritionRoomState CurNutritionRoomState() const;
    TimeSpan RemainTimeSpan() const override { return RemainOf(NextCollectDone(), CollectTime()); }
    bool ShowTaskFog() const override { return record->CollectHuman() > 0; }
    bool EnoughHeartToCollect4() const { return HasHearts(CollectHeart()); }

    /// The tutorial points at the room.
    bool PutInNutritionArrow() const { return putInNutritionArrow; }
    void SetPutInNutritionArrow(bool value) { SetProperty(putInNutritionArrow, value, "PutInNutritionArrow"); }

    /// Fetches the nearest piece that the room takes.
    void FindNutritionCommand();
    void PutInNutrition(const Ref<NutritionTileMapItemModel>& piece);
    void StartCollectCommand();
    void AccelerateCommand();
    void GetCollectDoneRewardsCommand();
    bool EnoughHeartFor(HumanTaskType) const override { return EnoughHeartToCollect4(); }
    bool RequestWork(HumanTaskType type) override;

private:
    static std::string IconOf(std::string_view itemID);
    /// The item IDs in the slots that are filled.
    List<std::string> Nutritions() const;
    int OfNextTurn(ListDataColumn<int> NutritionTileMapItemData::*column) const;

    void OnInstantiate() override { WatchMap(); }
    bool IsCountingDown() const override { return IsRunning(NextCollectDone()); }
    void OnCountDownEnded() override { NotifyPropertyChanged("CurNutritionRoomState"); }
    void OnRecordChanged(Object& sender, PropertyName name);
    void RefreshCollectData();
    void Instance_ReplyNutritionToNutritionRoomEvent(int64_t roomID, int64_t pieceID, InventoryResult result);

    Row<NutritionRoomItemData> row;
    Ref<NutritionRoomTileMapItem> record;
    /// The piece that each turn comes from.
    List<Row<NutritionTileMapItemData>> CollectDataCalculate;
    /// The pieces that are on their way in.
    int flyNutrition = 0;
    bool putInNutritionArrow = false;
};

} // namespace ostrel
