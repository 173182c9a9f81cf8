/*
 * Lets a bubble follow the pointer and be opened by a tap. The drag handlers only set a flag; the
 * late update aims at the pointer and glides the root after it, so what is seen trails its goal. A
 * moved bubble and a tap each end in a request to the server.
 */
#include "client/tilemap/OstrelTileMapBubble.h"

#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "server/link/ClientService.h"
#include "server/state/records/MapItemRecords.h"

namespace ostrel {

namespace {

constexpr float leastMove = 0.01f;
/// The tail of a glide is too slow to see, and is cut off.
constexpr float glideTailSeconds = 0.05f;

} // namespace

OSTREL_REFLECT(OstrelTileMapBubble) {
    OSTREL_FIELDS(root, moveLerpDuration);
}

void OstrelTileMapBubble::Initialize(Ref<TileMapBubbleItem> record) {
    message = std::move(record);
    isStatic = message->FixedTilePos();
    initPos = previousPos = {message->PosX(), message->PosY(), 0};
}

void OstrelTileMapBubble::OnLateUpdate() {
    if (beDrag) {
        AimAtPointer();
    }
    if (lerp) {
        Glide();
    }
}

void OstrelTileMapBubble::AimAtPointer() {
    const Vector3 target = TileMapGridRoot::Instance()->PointerPos();
    if (Distance(target, previousPos) >= leastMove) {
        previousPos = target;
        lerp = true;
        snapTimer = 0;
    }
}

void OstrelTileMapBubble::Glide() {
    snapTimer += App().Time().Delta();
    // With the default 0.15 s the glide ends at about 0.1 s and the last step lands right on the
    // goal. A duration of 0.05 s or less jumps there at once.
    lerp = snapTimer < moveLerpDuration - glideTailSeconds;
    // Each step starts from the present place, and the root keeps its own depth.
    const Vector3 from = root->Position();
    const Vector3 goal(previousPos.XY(), from.z);
    root->SetPosition(lerp ? Lerp(from, goal, snapTimer / moveLerpDuration) : goal);
}

void OstrelTileMapBubble::OnBeginDrag(PointerEvent&) {
    if (!isStatic && !Input::Instance().IsPinching()) {
        beDrag = true;
    }
}

void OstrelTileMapBubble::OnEndDrag(PointerEvent&) {
    beDrag = false;
    if (!isStatic && Distance(previousPos, initPos) >= leastMove) {
        // The goal is sent, since the root may still be gliding.
        ClientService::Instance().ServerService()->SetBubblePos(message->InstanceID(), previousPos.x, previousPos.y);
    }
}

void OstrelTileMapBubble::OnPointerClick(PointerEvent&) {
    if (beDrag || !message) {
        return;
    }
    const Vec2PosInt origin = message->FixedTilePos()
                                  ? message->TilePos()
                                  : TileMapGridRoot::Instance()->EntityCell({message->PosX(), message->PosY(), 0});
    // Asks for one cell per item inside; if none is found, nothing is sent.
    const List<Vec2PosInt> cells = TileMapEntityControllerEx::NearestEmpty(origin, 0, message->TileIDs().Count());
    if (!cells.IsEmpty()) {
        ClientService::Instance().ServerService()->OpenTileMapBubble(message->InstanceID(), OrderedSet(cells));
    }
}

} // namespace ostrel
