/*
 * Turns pointer events on the map's box into a move or a collection. Beginning a drag registers
 * the box with the grid root, dragging keeps it within the clamped area, and ending releases it
 * and saves its place. A click outside a drag takes the rewards.
 */
#include "client/presentation/rewards/ShoppingBoxItem.h"

#include "client/presentation/rewards/ShoppingBoxManager.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "server/link/ClientService.h"

namespace ostrel {

OSTREL_REFLECT(ShoppingBoxItem) {
    OSTREL_FIELDS(icon, effect);
}

void ShoppingBoxItem::Disappear() const {
    Node().Find<Animator>()->SetTrigger("disappear");
}

void ShoppingBoxItem::OnBeginDrag(PointerEvent&) {
    if (!Input::Instance().IsPinching()) {
        isDragging = true;
        TileMapGridRoot::Instance()->SetDragEntity(this);
    }
}

void ShoppingBoxItem::OnDrag(PointerEvent& event) {
    // Checked for each event, so a pinch that starts during a drag holds the box still.
    if (!Input::Instance().IsPinching()) {
        Node().SetPosition(TileMapGridRoot::Instance()->ClampPos(event.position));
    }
}

void ShoppingBoxItem::OnEndDrag(PointerEvent&) {
    // A click is ignored only if it arrives before this line clears the flag.
    isDragging = false;
    TileMapGridRoot::Instance()->SetDragEntity(nullptr);
    const Vector3 position = Node().Position();
    // The position is saved in whole units: (3.6, -2.2) becomes (4, -2).
    ClientService::Instance().ServerService()->SaveShoppingBoxPosition(
        {RoundToInt(position.x), RoundToInt(position.y)});
}

void ShoppingBoxItem::OnPointerClick(PointerEvent&) {
    if (!isDragging) {
        ShoppingBoxManager::Instance().GetAllRewards();
    }
}

} // namespace ostrel
