/*
 * Collects the triangle list of each camera and draws it through the device, to the screen where
 * the output is null or else into a render target. Effects need a texture to read, so a camera on
 * the screen that has some sends the whole frame through `frame`, with `spare` taking the result
 * of each effect. Where several cameras draw straight to one output, a plain colour over the whole
 * view is not painted but worked into the colours of what lies under it. `DrawCameras` and `Copy`
 * open the device before the methods that use `device` unchecked.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/SharedAtlas.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

namespace {

List<Ref<CameraEffect>> EffectsOf(const Ref<Camera>& camera) {
    return camera->Node().FindAll<CameraEffect>().Where([](const auto& effect) { return effect->IsRunning(); });
}

// Another size means a new target, and what the old one held is not carried over.
RenderTarget& Resized(Ref<RenderTarget>& target, Vector2 size) {
    if (!target || target->Size() != size) {
        target = New<RenderTarget>(size.x, size.y);
    }
    return *target;
}

/// The shader value by which what lies under a shade is dimmed in its place.
constexpr std::string_view shadeAbove = "_ShadeAbove";

/// Whether the corners are of one colour, on the atlas' white, with no look.
bool IsPlainColour(const DrawList& list, std::span<const uint32_t> corners) {
    const DrawList::PackedVertex& first = list.Vertices()[corners[0]];
    const Vector2 white = SharedAtlas::Instance().White().min;
    const auto same = [&](uint32_t index) {
        const DrawList::PackedVertex& corner = list.Vertices()[index];
        // Compared exactly: the one point of the atlas that counts as white here is the `min`
        // corner of its white area.
        return corner.uv == white && corner.color == first.color && corner.look == std::array<uint8_t, 4>{};
    };
    return std::ranges::all_of(corners, same);
}

/// Whether the two triangles from `firstIndex` on are a rectangle that holds the whole view, but for a sliver far
/// thinner than a pixel, which the transforms of the interface may leave.
bool CoversTheView(const DrawList& list, int firstIndex) {
    // Six indices must follow from `firstIndex` on; the loop in `FindShade` sees to that.
    const std::span<const uint32_t> corners(list.Indices().data() + firstIndex, 6);
    const Vector2 start = list.Vertices()[corners[0]].position;
    Rect bounds{start, start};
    for (const uint32_t index : corners) {
        bounds = bounds.Including(list.Vertices()[index].position);
    }
    // The bounds are made of these same coordinates, so exact comparison is right. A turned
    // rectangle fails here, as its corners do not lie on the corners of its bounds.
    const auto onBounds = [&](uint32_t index) {
        const Vector2 at = list.Vertices()[index].position;
        return (at.x == bounds.min.x || at.x == bounds.max.x) && (at.y == bounds.min.y || at.y == bounds.max.y);
    };
    const auto area = [&](int first) {
        const std::array<Vector2, 3> triangle{list.Vertices()[list.Indices()[first]].position,
                                              list.Vertices()[list.Indices()[first + 1]].position,
                                              list.Vertices()[list.Indices()[first + 2]].position};
        return static_cast<double>(AreaOf(triangle));
    };
    const double rectangle = static_cast<double>(bounds.Width()) * bounds.Height();
    // Two triangles with their corners on a rectangle's, which together are as large as it, are its two halves.
    const Rect view = list.CameraView();
    // For a view 1920 wide and 1080 high this allows a gap of about 0.019 and 0.011 at the edges.
    const Vector2 sliver = view.Size() * 1e-5f;
    const Rect inner{view.min + sliver, view.max - sliver};
    return bounds.Contains(inner.min) && bounds.Contains(inner.max) && std::ranges::all_of(corners, onBounds) &&
           std::abs(area(firstIndex) + area(firstIndex + 3) - rectangle) <= 1e-5 * rectangle;
}

/// The first index of the first two triangles of the list that lay one plain colour over the whole view, in the
/// standard shader with no look; or none.
std::optional<int> FindShade(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture || batch.material || batch.clip) {
            continue;
        }
        // Goes on by one triangle, not two, since the pair may start at any triangle. A batch of
        // 12 indices from 0 is tried at 0, 3 and 6; a pair never reaches into the next batch.
        for (int i = batch.firstIndex; i + 6 <= batch.firstIndex + batch.indexCount; i += 3) {
            const std::span<const uint32_t> corners(list.Indices().data() + i, 6);
            if (IsPlainColour(list, corners) && CoversTheView(list, i)) {
                return i;
            }
        }
    }
    return std::nullopt;
}

/// The clear colour as it shows under the shade: premultiplied, it is dimmed as a fragment is.
Color Shaded(Color clear, const ShaderValue& shade) {
    // The shade's own colour is added as it is, being premultiplied. With a clear value of 0.8, a
    // shade value of 0.1 and a shade alpha of 0.5, this gives 0.8 * 0.5 + 0.1 = 0.5.
    const auto dimmed = [&](float value, int channel) {
        return value * (1 - shade.numbers[3]) + shade.numbers[channel];
    };
    return {dimmed(clear.r, 0), dimmed(clear.g, 1), dimmed(clear.b, 2), clear.a};
}

} // namespace

OSTREL_REFLECT(CameraEffect) {}

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

// Opened on first use, so a `Graphics` can be made before there is anything to draw with.
Device& Graphics::OpenDevice() {
    if (!device) {
        device = std::make_unique<Device>();
    }
    return *device;
}

void Graphics::DrawFrame() {
    // A camera with its own target is left out: its effects work on that target, and do not need
    // `frame`.
    const auto hasEffects = [](const Ref<Camera>& camera) { return !camera->Target() && !EffectsOf(camera).IsEmpty(); };
    if (Camera::All().Any(hasEffects)) {
        DrawCameras(&Resized(frame, Screen::Instance().Size()));
        Copy(*frame, nullptr, nullptr);
    } else {
        DrawCameras(nullptr);
    }
}

Bitmap Graphics::Screenshot() {
    // Needs a name: a temporary would be gone before the cameras are drawn.
    const PaintAhead::Unlimited whole;
    // Holding a value switches on the counting in `SubmitPart`; the exchange below takes the sum
    // and switches it off again.
    paintedPixels = 0;
    DrawCameras(&Resized(frame, Screen::Instance().Size()));
    Bitmap picture = ReadPixels(*frame);
    counted = std::exchange(paintedPixels, std::nullopt).value_or(0);
    // Makes the picture opaque, whatever alpha the drawing left in the frame.
    for (Pixel& pixel : picture.Pixels()) {
        pixel.a = UINT8_MAX;
    }
    return picture;
}

// The camera must have a target. It is cleared to transparent first, for a camera without a
// background clears nothing itself.
void Graphics::DrawToTarget(Camera& camera) {
    OpenDevice().SetOutput(&*camera.Target());
    device->Clear(Color::Clear());
    DrawCamera(camera, camera.Target().Get());
}

void Graphics::DrawCameras(RenderTarget* output) {
    drawCallCount = 0;
    OpenDevice().Sweep();
    // When this gives false it has drawn nothing yet, so the plain way below starts afresh.
    if (DrawCamerasUnderAShade(output)) {
        return;
    }
    device->SetOutput(output);
    device->Clear(Color::Black());
    for (const Ref<Camera>& camera : Camera::All()) {
        // Cameras with and without a target may alternate; `DrawCamera` sets the output each time,
        // which brings it back after a target was drawn.
        camera->Target() ? DrawToTarget(*camera) : DrawCamera(*camera, output);
    }
}

// True means that all cameras have been drawn, whether or not a shade was found. It takes at least
// two cameras, all on the screen and without running effects.
bool Graphics::DrawCamerasUnderAShade(RenderTarget* output) {
    const List<Ref<Camera>>& cameras = Camera::All();
    const auto onTheScreen = [](const Ref<Camera>& camera) { return !camera->Target() && EffectsOf(camera).IsEmpty(); };
    if (cameras.Count() < 2 || !cameras.All(onTheScreen)) {
        return false;
    }
    // All lists are collected before anything is drawn, because a shade in a later list changes
    // how the earlier ones are drawn. Only pointers are kept, so each list must last until the
    // end.
    std::vector<const DrawList*> seen;
    for (const Ref<Camera>& camera : cameras) {
        seen.push_back(&RenderQueue::Instance().Collect(*camera));
    }
    // A shade in the first camera's list would dim little but the background; the later lists are short.
    Shade shade;
    // Stops at the first shade found. Any further one is drawn as ordinary triangles.
    for (int i = 1; i < cameras.Count() && shade.camera < 0; ++i) {
        if (const std::optional<int> first = FindShade(*seen[i])) {
            // One corner is enough, as `IsPlainColour` has found all six alike. Bytes become
            // shares of 1: 51 gives 0.2.
            const Pixel color = seen[i]->Vertices()[seen[i]->Indices()[*first]].color;
            shade = {i, *first, ShaderValue(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f)};
        }
    }
    device->SetOutput(output);
    device->Clear(Shaded(Color::Black(), shade.color));
    if (shade.camera >= 0) {
        // Set before the first draw, so that it holds for everything below the shade, in this list
        // and in those of earlier cameras.
        globals[std::string(shadeAbove)] = shade.color;
    }
    for (int i = 0; i < cameras.Count(); ++i) {
        const DrawList& list = *seen[i];
        const int end = static_cast<int>(list.Indices().size());
        device->SetOutput(output);
        if (const std::optional<Color> background = cameras[i]->Background()) {
            // Clearing does not go through a shader, so the backgrounds under the shade are dimmed
            // here. Without a shade, `shade.camera` is below 0 and none is.
            device->Clear(i <= shade.camera ? Shaded(*background, shade.color) : *background);
        }
        device->Send(list);
        if (i == shade.camera) {
            // Leaves out the six indices of the shade itself. With the shade at 12 in a list of
            // 30, this draws 0 to 12 and then 18 to 30. The global goes in between, since what
            // follows lies above the shade and must keep its colours.
            SubmitPart(list, 0, shade.firstIndex);
            globals.Remove(std::string(shadeAbove));
            SubmitPart(list, shade.firstIndex + 6, end);
        } else {
            SubmitPart(list, 0, end);
        }
    }
    return true;
}

void Graphics::DrawCamera(Camera& camera, RenderTarget* output) {
    const DrawList& seen = RenderQueue::Instance().Collect(camera);
    device->SetOutput(output);
    if (const std::optional<Color> background = camera.Background()) {
        device->Clear(*background);
    }
    Submit(seen);
    // Effects cannot run on the screen itself; `DrawFrame` gives an output whenever a camera on
    // the screen has some.
    if (output) {
        DrawEffects(camera, *output);
    }
}

void Graphics::DrawEffects(Camera& camera, RenderTarget& picture) {
    for (const Ref<CameraEffect>& effect : EffectsOf(&camera)) {
        RenderTarget& result = Resized(spare, picture.Size());
        // The result goes back into `picture`, so the next effect builds on it. When `Guarded`
        // gives false it is dropped, and `picture` is not replaced by a half-made result.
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

// Draws one quad that fills the view with the whole source, stretched to the output's size. `list`
// is shared by all copies and built anew for each. The output is cleared first, so nothing of its
// old content shows through where the source is transparent.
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
    // The vertices and indices must be sent before any part of them is drawn.
    device->Send(triangles);
    SubmitPart(triangles, 0, static_cast<int>(triangles.Indices().size()));
}

// `from` and `to` are places in the index list, `to` not included. The output must still be the
// one drawn to, as its size turns areas into pixels.
void Graphics::SubmitPart(const DrawList& triangles, int from, int to) {
    drawCallCount += device->Draw(triangles, globals, from, to);
    if (paintedPixels && to > from) {
        const DrawList::Range part{0, static_cast<uint32_t>(triangles.Vertices().size()), static_cast<uint32_t>(from),
                                   static_cast<uint32_t>(to - from)};
        *paintedPixels += triangles.PaintedPixels(device->OutputSize(), part);
    }
}

// How often a screen pixel was painted on average in the last screenshot: 4,147,200 painted pixels
// on a screen of 1920 by 1080 give 2. Passes and cameras with their own targets are counted in.
double Graphics::PaintedPerPixel() const {
    const Vector2 screen = Screen::Instance().Size();
    return counted / (static_cast<double>(screen.x) * screen.y);
}

Bitmap Graphics::ReadPixels(Texture& texture) {
    return OpenDevice().Read(texture);
}

} // namespace ostrel
