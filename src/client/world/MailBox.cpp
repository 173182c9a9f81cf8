#include "client/world/MailBox.h"

#include "client/tilemap/CustomProjectSettingConfig.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

/// As for the items on open ground.
constexpr float depthPerHeight = 0.01f;

} // namespace

OSTREL_REFLECT(MailBox) {}

void MailBox::OnCreate() {
    const Vector3 place = CustomProjectSetting::Config().mailBoxPosition;
    Node().SetPosition({place.x, place.y, place.y * depthPerHeight});
}

} // namespace ostrel
