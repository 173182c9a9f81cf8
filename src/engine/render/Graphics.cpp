#include "engine/render/Graphics.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

namespace {

List<Ref<CameraEffect>> EffectsOf(const Ref<Camera>& camera) {
    return camera->Node().FindAll<CameraEffect>().Where([](const auto& effect) { return effect->IsRunning(); });
}

RenderTarget& Resized(Ref<RenderTarget>& target, Vector2 size) {
    if (!target || target->Size() != size) {
        target = New<RenderTarget>(size.x, size.y);
    }
    return *target;
}

} // namespace

OSTREL_REFLECT(CameraEffect) {}

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

Device& Graphics::OpenDevice() {
    if (!device) {
        device = std::make_unique<Device>();
    }
    return *device;
}

void Graphics::DrawFrame() {
    const auto hasEffects = [](const Ref<Camera>& camera) { return !camera->Target() && !EffectsOf(camera).IsEmpty(); };
    if (Camera::All().Any(hasEffects)) {
        DrawCameras(&Resized(frame, Screen::Instance().Size()));
        Copy(*frame, nullptr, nullptr);
    } else {
        DrawCameras(nullptr);
    }
}

Bitmap Graphics::Screenshot() {
    const PaintAhead::Unlimited whole;
    paintedPixels = 0;
    DrawCameras(&Resized(frame, Screen::Instance().Size()));
    Bitmap picture = ReadPixels(*frame);
    counted = std::exchange(paintedPixels, std::nullopt).value_or(0);
    for (Pixel& pixel : picture.Pixels()) {
        pixel.a = UINT8_MAX;
    }
    return picture;
}

void Graphics::DrawToTarget(Camera& camera) {
    OpenDevice().SetOutput(&*camera.Target());
    device->Clear(Color::Clear());
    DrawCamera(camera, camera.Target().Get());
}

void Graphics::DrawCameras(RenderTarget* output) {
    drawCallCount = 0;
    OpenDevice().Sweep();
    device->SetOutput(output);
    device->Clear(Color::Black());
    for (const Ref<Camera>& camera : Camera::All()) {
        camera->Target() ? DrawToTarget(*camera) : DrawCamera(*camera, output);
    }
}

void Graphics::DrawCamera(Camera& camera, RenderTarget* output) {
    const DrawList& seen = RenderQueue::Instance().Collect(camera);
    device->SetOutput(output);
    if (const std::optional<Color> background = camera.Background()) {
        device->Clear(*background);
    }
    Submit(seen);
    if (output) {
        DrawEffects(camera, *output);
    }
}

void Graphics::DrawEffects(Camera& camera, RenderTarget& picture) {
    for (const Ref<CameraEffect>& effect : EffectsOf(&camera)) {
        RenderTarget& result = Resized(spare, picture.Size());
        if (Guarded(effect.Get(), [&] { effect->Apply(picture, result); })) {
            Pass(result, picture);
        }
    }
}

void Graphics::Pass(Texture& source, RenderTarget& result, const Material* material) {
    if (&source == &result) {
        throw ArgumentError("A pass cannot draw into the texture that it reads");
    }
    Copy(source, &result, material);
}

void Graphics::Copy(Texture& source, RenderTarget* output, const Material* material) {
    list.Begin(Texture::Whole);
    list.SetMaterial(material);
    list.SetTexture(&source);
    list.AddQuad(Texture::Whole, Texture::Whole);

    OpenDevice().SetOutput(output);
    device->Clear(Color::Clear());
    Submit(list);
}

void Graphics::Submit(const DrawList& triangles) {
    device->Draw(triangles, globals);
    drawCallCount += static_cast<int>(triangles.Batches().size());
    if (paintedPixels) {
        *paintedPixels += triangles.PaintedPixels(device->OutputSize());
    }
}

double Graphics::PaintedPerPixel() const {
    const Vector2 screen = Screen::Instance().Size();
    return counted / (static_cast<double>(screen.x) * screen.y);
}

Bitmap Graphics::ReadPixels(Texture& texture) {
    return OpenDevice().Read(texture);
}

} // namespace ostrel
