/*
 * Takes a single order from its arrival to the finished dish. No state is stored: CurPanState
 * works it out from the recipe ID and finish time in the record, and a change to the record
 * triggers the notices. The start, accelerate and finish commands check that state before they ask
 * the server. Recipe details come from a model found through the order panel, which this class
 * listens to while it holds it. Collecting a dish has two steps, the flight to a cell and then the
 * request, with cachedPosition marking the time between them.
 */
#include "client/world/items/PanTileMapItemModel.h"

#include "client/panels/kitchen/OrderViewModel.h"
#include "client/panels/kitchen/RecipeItemModel.h"
#include "client/presentation/effects/DropEffectController.h"
#include "client/tilemap/OstrelTileMapEntityData.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/MapFeedback.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/ClientService.h"

namespace ostrel {

OSTREL_REFLECT(PanTileMapItemModel) {
    OSTREL_READ_ONLY(NestPanTileMapItemData, NestPanTileMapItem, ChefIcon, TableLayer, CurRecipe, CurRecipeItemModel);
    OSTREL_READ_ONLY(EnoughRecipeMaterial, NextDoneTime, CurPanState, TotalFoodTime);
    OSTREL_COMMANDS(OpenOrderCommand, StartPanOrderCommand, AcceleratePanOrderCommand, EndPanOrderCommand);
}

PanTileMapItemModel::PanTileMapItemModel(int64_t instanceID)
    : Base(instanceID), row(KindRow(&GameDataSet::GetPanTileMapItemData)),
      record(KindRecord(Inventory().PanTileMapItems())) {
    record->PropertyChanged.Add(this, &Self::OnRecordChanged);
    CheckCountDown();
}

void PanTileMapItemModel::OnInstantiate() {
    // Done here and not in the constructor, since the lookup needs the order panel's view model.
    // Until then the recipe may be null, and the getters that use it allow for that.
    RefreshRecipeItemModel();
    StartCountDownTick();
}

void PanTileMapItemModel::Release() {
    Base::Release();
    record->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    // Besides dropping the reference, this removes the handler from the recipe model, which would
    // otherwise go on calling a released stove.
    SetCurRecipeItemModel(nullptr);
}

PanTileMapItemModel::PanState PanTileMapItemModel::CurPanState() const {
    if (CurRecipe().empty()) {
        return PanState::NoOrder;
    }
    // NoTime means that cooking has not begun. It must be tested before the clock, or a new order
    // would be taken for one that is cooking or done.
    if (NextDoneTime() == NoTime) {
        return PanState::NewOrder;
    }
    return IsRunning(NextDoneTime()) ? PanState::InProduction : PanState::ProductionDone;
}

bool PanTileMapItemModel::EnoughRecipeMaterial() const {
    return curRecipeItemModel && curRecipeItemModel->EnoughConsumeRawMaterial();
}

TimeSpan PanTileMapItemModel::TotalFoodTime() const {
    // Without a recipe the time is the largest possible, not zero, so an unknown dish does not
    // look like one that takes no time.
    return curRecipeItemModel ? TimeSpan::FromSeconds(curRecipeItemModel->FoodTime()) : TimeSpan::Max();
}

TimeSpan PanTileMapItemModel::RemainTimeSpan() const {
    // A new order has no finish time to count down to, so the full cooking time is shown instead.
    return CurPanState() == PanState::NewOrder ? TotalFoodTime() : RemainOf(NextDoneTime(), 0);
}

bool PanTileMapItemModel::AccelerateFree() const {
    // Applies while the recipe is the one set in Config and its Times is still 0. The null test
    // must come before NestState, as the recipe model may be absent.
    const bool isOnTheHouse =
        CurRecipe() == Config::FreeFirstRecipe && curRecipeItemModel && curRecipeItemModel->NestState()->Times() == 0;
    return isOnTheHouse || Base::AccelerateFree();
}

void PanTileMapItemModel::OnRecordChanged(Object&, PropertyName name) {
    if (name == "RecipeID") {
        NotifyPropertyChanged("CurRecipe");
        RefreshRecipeItemModel();
    }
    // Runs for every property, as the recipe ID and the finish time both feed into CurPanState.
    CheckCountDown();
    NotifyPropertyChanged("CurPanState");
}

void PanTileMapItemModel::RefreshRecipeItemModel() {
    const Ref<OrderViewModel> orders = OrderViewModel::Instance();
    SetCurRecipeItemModel(orders ? orders->FindRecipe(CurRecipe()) : nullptr);
}

void PanTileMapItemModel::SetCurRecipeItemModel(const Ref<RecipeItemModel>& value) {
    // The old model has to be released before SetProperty replaces it. Setting the same model
    // again is harmless to the subscription: it is removed and added once, so changes are not
    // reported twice.
    if (curRecipeItemModel) {
        curRecipeItemModel->PropertyChanged.Remove(this, &Self::OnRecipeChanged);
    }
    SetProperty(curRecipeItemModel, value, "CurRecipeItemModel");
    if (value) {
        value->PropertyChanged.Add(this, &Self::OnRecipeChanged);
    }
    // Both values are computed from the recipe model, so they change along with it.
    NotifyPropertiesChanged({"EnoughRecipeMaterial", "RemainTimeString"});
}

void PanTileMapItemModel::OnRecipeChanged(Object&, PropertyName name) {
    if (name == "EnoughConsumeRawMaterial") {
        NotifyPropertyChanged("EnoughRecipeMaterial");
    }
}

void PanTileMapItemModel::TileMapEntityData_PropertyChanged(Object& sender, PropertyName name) {
    Base::TileMapEntityData_PropertyChanged(sender, name);
    if (name == "BeDrag") {
        // TableLayer is computed when read and has no setter to announce it, so a drag must do so.
        NotifyPropertyChanged("TableLayer");
    }
}

void PanTileMapItemModel::OpenOrderCommand() {
    OrderViewModel::Instance()->OpenCommand();
}

void PanTileMapItemModel::StartPanOrderCommand() {
    if (CurPanState() == PanState::NewOrder) {
        Server().StartPanOrder(InstanceID());
    }
}

void PanTileMapItemModel::AcceleratePanOrderCommand() {
    if (CurPanState() == PanState::InProduction) {
        Server().AcceleratePanOrder(InstanceID());
    }
}

std::optional<Vec2PosInt> PanTileMapItemModel::FindCellForFood() const {
    const std::optional<Vec2PosInt> cell = TileMapEntityControllerEx::NearestEmpty(*entityData, 1);
    if (!cell) {
        ShowToast(Localized(TranslationID::Hint_NotEnoughEmptyPos));
    }
    return cell;
}

void PanTileMapItemModel::EndPanOrderCommand() {
    // A filled cachedPosition means that the dish is already flying, so another click does not
    // start a second drop. The recipe is needed for the dish's icon.
    if (CurPanState() != PanState::ProductionDone || cachedPosition || !curRecipeItemModel) {
        return;
    }
    // The cell is only chosen here, not reserved, which is why OnDropCompleted tests it again.
    cachedPosition = FindCellForFood();
    if (cachedPosition) {
        OrderViewModel::Instance()->CloseCommand();
        DropEffectController::Instance()->Drop(entityData->WorldPos(), curRecipeItemModel->FoodIcomName(),
                                               *cachedPosition, {this, &Self::OnDropCompleted});
    }
}

void PanTileMapItemModel::OnDropCompleted() {
    // Taking the value also clears the member, so the command works again even if no request
    // follows. The value is present, because a drop is started only after a cell was found.
    std::optional<Vec2PosInt> cell = std::exchange(cachedPosition, std::nullopt);
    // Something else may have landed on the cell during the flight, so another one is looked for.
    if (!TileMapGridRoot::Instance()->GetOverritePutable(*cell)) {
        cell = FindCellForFood();
    }
    // With no cell left the server is not told. The order remains done, and a later click tries
    // again.
    if (cell) {
        Server().EndPanOrder(InstanceID(), *cell);
    }
}

void PanTileMapItemModel::OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) {
    Base::OstrelTileMapEntity_OnValidPointerClickEvent(pointer);
    if (CurPanState() == PanState::ProductionDone) {
        EndPanOrderCommand();
    } else if (CurPanState() != PanState::NoOrder) {
        // Reached for a new order and for one in production. A stove without an order does nothing
        // beyond the base's handling.
        OpenOrderCommand();
    }
}

} // namespace ostrel
