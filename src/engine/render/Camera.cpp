/*
 * Keeps the list of enabled cameras and converts between the world and pixels. OnEnable and
 * OnDisable maintain the list, and All sorts a copy of it, which ForLayer and Main search. The
 * conversions go through PixelsPerUnit, so the height of the output fixes the scale, and its width
 * only decides how much is seen at the sides.
 */
#include "engine/render/Camera.h"

#include "engine/core/Reflect.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

namespace {

constexpr int layerCount = 32;
constexpr float smallestSize = 1e-4f;

struct RunningCameras {
    List<Weak<Camera>> cameras;
};

int MaskOf(const List<int>& layers) {
    int mask = 0;
    for (const int layer : layers) {
        if (layer < 0 || layer >= layerCount) {
            throw DataError("a layer is a number from 0 to 31");
        }
        mask |= 1 << layer;
    }
    return mask;
}

List<int> LayersOf(int mask) {
    List<int> layers;
    for (int layer = 0; layer < layerCount; ++layer) {
        // This holds for negative masks too, as the shift keeps the sign: -1 lists all 32 layers.
        if (mask >> layer & 1) {
            layers.Add(layer);
        }
    }
    return layers;
}

} // namespace

OSTREL_REFLECT(Camera) {
    OSTREL_FIELDS(size, layerMask, order, background, target);
    type.Field(
        "layers", [](Camera& camera) { return LayersOf(camera.layerMask); },
        [](Camera& camera, const List<int>& layers) { camera.layerMask = MaskOf(layers); });
    // The complement of the same mask: a list of just 5 clears bit 5 and sets the others. As
    // layers writes the same field, the one set last wins.
    type.Field(
        "exceptLayers", [](Camera& camera) { return LayersOf(~camera.layerMask); },
        [](Camera& camera, const List<int>& layers) { camera.layerMask = ~MaskOf(layers); });
    OSTREL_READ_WRITE(Size);
}

List<Ref<Camera>> Camera::All() {
    const List<Weak<Camera>>& running = App().Get<RunningCameras>().cameras;
    List<Ref<Camera>> cameras(running.begin(), running.end());
    cameras.SortBy([](const Ref<Camera>& camera) { return camera->order; });
    return cameras;
}

Ref<Camera> Camera::ForLayer(int layer) {
    return All().FirstWhere([&](const Ref<Camera>& camera) { return !camera->target && camera->Sees(layer); });
}

Ref<Camera> Camera::Main() {
    return All().FirstWhere([](const Ref<Camera>& camera) { return !camera->target; });
}

void Camera::OnEnable() {
    App().Get<RunningCameras>().cameras.Add(this);
}

void Camera::OnDisable() {
    App().Get<RunningCameras>().cameras.Remove(this);
}

Vector2 Camera::PixelSize() const {
    return target ? target->Size() : Screen::Instance().Size();
}

float Camera::PixelsPerUnit() const {
    // With a height of 720 pixels and a size of 3.6 this is 100. The lower bound keeps a size of 0
    // from dividing by zero, and a negative one from turning the view over.
    return PixelSize().y / (2 * std::max(size, smallestSize));
}

Rect Camera::View() const {
    return Rect::Around(Node().Position().XY(), PixelSize() / PixelsPerUnit());
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
    // The camera's own place lands in the middle: on 1280 by 720 at 100 pixels a unit, one unit to
    // its right is (740, 360).
    return (world - Node().Position()).XY() * PixelsPerUnit() + PixelSize() / 2;
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
    return Node().Position().XY() + (screen - PixelSize() / 2) / PixelsPerUnit();
}

Vector2 Camera::ScreenToLocal(Vector2 screen, const SceneObject& space) const {
    return space.ToLocal().Point(ScreenToWorld(screen)).XY();
}

} // namespace ostrel
