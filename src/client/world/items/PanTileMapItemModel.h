#pragma once

#include "client/world/items/TimedItemModel.h"

namespace ostrel {

class RecipeItemModel;

/// A stove that cooks one order at a time, without a keeper. The dish lands on a cell beside it.
class PanTileMapItemModel final : public TimedItemModel {
    OSTREL_OBJECT(PanTileMapItemModel, TimedItemModel)
public:
    OSTREL_NESTED_ENUM(PanState, NoOrder, NewOrder, InProduction, ProductionDone);

    explicit PanTileMapItemModel(int64_t instanceID);
    void Release() override;

    const Row<PanTileMapItemData>& NestPanTileMapItemData() const { return row; }
    const Ref<PanTileMapItem>& NestPanTileMapItem() const { return record; }
    const std::string& ChefIcon() const { return row->ChefIcon; }
    int TableLayer() const { return IconLayer() + 1; }

    const std::string& CurRecipe() const { return record->RecipeID(); }
    /// The order panel's; null without an order, and before the game scene.
    const Ref<RecipeItemModel>& CurRecipeItemModel() const { return curRecipeItemModel; }
    bool EnoughRecipeMaterial() const;
    DateTime NextDoneTime() const { return record->NextDoneTime(); }
    PanState CurPanState() const;
    TimeSpan TotalFoodTime() const;
    TimeSpan RemainTimeSpan() const override;
    bool AccelerateFree() const override;

    void OpenOrderCommand();
    void StartPanOrderCommand();
    void AcceleratePanOrderCommand();
    void EndPanOrderCommand();

private:
    void OnInstantiate() override;
    void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) override;
    void TileMapEntityData_PropertyChanged(Object& sender, PropertyName name) override;
    bool IsCountingDown() const override { return CurPanState() == PanState::InProduction; }
    void OnCountDownEnded() override { NotifyPropertyChanged("CurPanState"); }
    void OnRecordChanged(Object& sender, PropertyName name);
    void OnRecipeChanged(Object& sender, PropertyName name);
    void SetCurRecipeItemModel(const Ref<RecipeItemModel>& value);
    void RefreshRecipeItemModel();
    /// None, with a toast, when the map is full.
    std::optional<Vec2PosInt> FindCellForFood() const;
    void OnDropCompleted();

    Row<PanTileMapItemData> row;
    Ref<PanTileMapItem> record;
    Ref<RecipeItemModel> curRecipeItemModel;
    /// Where the dish is flying to, while it is.
    std::optional<Vec2PosInt> cachedPosition;
};

} // namespace ostrel
