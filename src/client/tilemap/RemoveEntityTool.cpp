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
    // A tap carries the spade nowhere, so it is told how the spade is used, once while the word shows.
    if (Distance(event.position, event.pressPosition) < PointerDispatcher::DragThreshold) {
        LayoutRect::Of(Node()).SetAnchoredPosition({});
        ToastController::Instance()->ShowOnce(Localized(TranslationID::Menu_SpadeHint));
        return;
    }
    const Vec2PosInt cell = TileMapGridRoot::Instance()->CellPosInt(TileMapLayer::EntityPutableOverrite, ScreenPos());
    LayoutRect::Of(Node()).SetAnchoredPosition({});
    if (const Ref<TileMapItemModel> item = BagManager::Instance().GetTileMapItemModel(cell)) {
        TileMapItemViewModel::Instance()->OpenRemoveMsgBox(item);
    }
}

} // namespace ostrel
