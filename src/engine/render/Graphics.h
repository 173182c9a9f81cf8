#pragma once

#include "engine/core/Application.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace ostrel {

class Camera;
class Device;

/// On a camera's object: reworks the picture once that camera has drawn, before later cameras draw over it.
class CameraEffect : public Component {
    OSTREL_OBJECT(CameraEffect, Component)
public:
    /// Must fill `result`, usually with `Graphics::Pass`.
    virtual void Apply(RenderTarget& picture, RenderTarget& result) = 0;
};

/// Turns the scene into pixels, when asked and only then. Without a window it opens a hidden device on first use.
class Graphics : public Service<Graphics> {
public:
    Graphics();
    ~Graphics();

    /// Draws the scene as it stands into the window.
    void DrawFrame();
    /// Draws the scene as it stands, at the size of the screen, with every picture in it painted.
    Bitmap Screenshot();
    /// Draws one camera into its target now, running or not.
    void DrawToTarget(Camera& camera);

    /// Replaces `result` with `source` as seen through a material; without one it is a scaled copy.
    void Pass(Texture& source, RenderTarget& result, const Material* material = nullptr);
    Bitmap ReadPixels(Texture& texture);

    /// Values for every shader.
    ShaderValues& Globals() { return globals; }

    /// Of the last frame or screenshot.
    int DrawCallCount() const { return drawCallCount; }
    /// Of the last screenshot: the pixels that its triangles painted, wherever they went, over those of the screen. A
    /// picture that paints each pixel once is 1.
    double PaintedPerPixel() const;

private:
    Device& OpenDevice();
    /// A plain colour over the whole screen, at `firstIndex` in the list of the camera `camera` of `Camera::All`.
    struct Shade {
        int camera = -1;
        int firstIndex = 0;
        /// Premultiplied.
        ShaderValue color;
    };

    void DrawCameras(RenderTarget* output);
    /// Draws the cameras with the first shade over the screen left out and what lies under it dimmed in its place,
    /// which paints each pixel once less and looks the same, or returns false where there is no such shade.
    bool DrawCamerasUnderAShade(RenderTarget* output);
    void DrawCamera(Camera& camera, RenderTarget* output);
    void DrawEffects(Camera& camera, RenderTarget& picture);
    void Copy(Texture& source, RenderTarget* output, const Material* material);
    void Submit(const DrawList& triangles);
    /// The indices from `from` up to `to` of the list last sent to the device.
    void SubmitPart(const DrawList& triangles, int from, int to);

    std::unique_ptr<Device> device;
    DrawList list;
    ShaderValues globals;
    /// Stands in for the window when the picture must be read back.
    Ref<RenderTarget> frame;
    Ref<RenderTarget> spare;
    int drawCallCount = 0;
    /// Counted for screenshots only, which can spare the time.
    std::optional<double> paintedPixels;
    double counted = 0;
};

} // namespace ostrel
