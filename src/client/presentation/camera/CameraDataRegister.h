#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

class Camera;

/// Remembers the place and size of the camera on its object from one run of the game to the next.
class CameraDataRegister : public Component {
    OSTREL_OBJECT(CameraDataRegister, Component)
public:
    static constexpr const char* CameraPosX = "CameraPosX";
    static constexpr const char* CameraPosY = "CameraPosY";
    static constexpr const char* CameraSize = "CameraSize";

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Restore() const;
    void Save() const;

    Weak<Camera> camera;
};

} // namespace ostrel
