/*
 * Stores the camera's position and size in the preferences twice a second and puts them back when
 * the object is created. Restore runs before Save is registered, so the stored view is read before
 * the scene's initial one can overwrite it.
 */
#include "client/presentation/camera/CameraDataRegister.h"

#include "engine/core/Reflect.h"
#include "engine/io/Preferences.h"
#include "engine/render/Camera.h"
#include "framework/dispatch/UpdateMono.h"

namespace ostrel {

namespace {

/// The key of the periodic save, and both key and value of the preference that says that there was one.
constexpr const char* marker = "CameraDataRegister";
constexpr TimeSpan saveInterval = TimeSpan::FromSeconds(0.5);

} // namespace

OSTREL_REFLECT(CameraDataRegister) {}

void CameraDataRegister::OnCreate() {
    camera = Node().Find<Camera>();
    Restore();
    UpdateMono::RegisterLateUpdate(marker, {this, &CameraDataRegister::Save}, saveInterval);
}

void CameraDataRegister::OnDestroy() {
    // The registered callback points at this object, so it must go before the object does.
    UpdateMono::UnRegisterLateUpdate(marker);
}

void CameraDataRegister::Restore() const {
    const Preferences& preferences = Preferences::Instance();
    // NAN stands for a missing value: it fails the isfinite test below, so a partly stored view is
    // ignored as a whole and the scene's own camera setup stays.
    const float x = preferences.GetFloat(CameraPosX, NAN);
    const float y = preferences.GetFloat(CameraPosY, NAN);
    const float size = preferences.GetFloat(CameraSize, NAN);
    const bool sound = std::isfinite(x) && std::isfinite(y) && std::isfinite(size) && size > 0;
    if (sound && preferences.GetString(marker) == marker) {
        Node().SetLocalPosition({x, y, 0});
        camera->SetSize(size);
    }
}

void CameraDataRegister::Save() const {
    Preferences& preferences = Preferences::Instance();
    preferences.SetString(marker, marker);
    preferences.SetFloat(CameraPosX, Node().LocalPosition().x);
    preferences.SetFloat(CameraPosY, Node().LocalPosition().y);
    preferences.SetFloat(CameraSize, camera->Size());
}

} // namespace ostrel
