#include "client/tilemap/RemoveEntityTool.h"

#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/localization/Localization.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/world/items/TileMapItemModel.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/ui/LayoutRect.h"
#include "framework/binding/BindingManager.h"

namespace ostrel {

OSTREL_REFLECT(RemoveEntityTool) {
    OSTREL_READ_ONLY(ScreenPos);
}

void RemoveEntityTool::OnStart() {
    BindUtility::AddSource(this, BindName);
}

void RemoveEntityTool::OnDestroy() {
    BindUtility::RemoveSource(this);
}

Vector2 RemoveEntityTool::ScreenPos() const {
    return onDrag ? Input::Instance().PointerPosition() : LayoutRect::Of(Node()).LocalToScreen({});
}

void RemoveEntityTool::OnLateUpdate() {
    if (onDrag) {
        NotifyPropertyChanged("ScreenPos");
    }
}

void RemoveEntityTool::OnPointerUp(PointerEvent& event) {
    onDrag = false;
    const bool tapped = Distance(event.position, event.pressPosition) < PointerDispatcher::DragThreshold;
    const Vec2PosInt cell = TileMapGridRoot::Instance()->CellPosInt(TileMapLayer::EntityPutableOverrite, ScreenPos());
    LayoutRect::Of(Node()).SetAnchoredPosition({});
    const Ref<TileMapItemModel> item = tapped ? nullptr : BagManager::Instance().GetTileMapItemModel(cell);
    // A tap carries the spade nowhere, and a drop on a cell where no item stands (bare ground, or the roof of a tall
    // figure that rises over the cells behind it) takes nothing: both are told how the spade is used, once while the
    // word shows.
    if (!item) {
        ToastController::Instance()->ShowOnce(Localized(TranslationID::Menu_SpadeHint));
        return;
    }
    TileMapItemViewModel::Instance()->OpenRemoveMsgBox(item);
}

} // namespace ostrel
