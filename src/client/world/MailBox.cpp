/*
 * Puts the letterbox at its configured spot once, on creation; its depth is its height times
 * depthPerHeight.
 */
#include "client/world/MailBox.h"

#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(MailBox) {}

void MailBox::OnCreate() {
    const Vector3 place = CustomProjectSetting::Config().mailBoxPosition;
    Node().SetPosition({place.x, place.y, place.y * depthPerHeight});
}

} // namespace ostrel
