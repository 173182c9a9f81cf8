#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace ostrel {

/// An upright orthographic view, centred on its object, of the layers in its mask. It sees every depth.
class Camera final : public Component {
    OSTREL_OBJECT(Camera, Component)
public:
    static constexpr int AllLayers = -1;

    /// The running cameras, in drawing order.
    static List<Ref<Camera>> All();
    /// The first running camera that shows this layer on the screen, or null.
    static Ref<Camera> ForLayer(int layer);
    /// The first that draws to the screen: the map's. Null when there is none.
    static Ref<Camera> Main();

    /// Half the height of the view, in scene units.
    float Size() const { return size; }
    void SetSize(float value) { size = value; }

    /// A bit for each layer. A file may list `layers` or `exceptLayers` in its place.
    int LayerMask() const { return layerMask; }
    void SetLayerMask(int value) { layerMask = value; }
    bool Sees(int layer) const { return (layerMask >> layer & 1) != 0; }

    /// A higher one is drawn later.
    int Order() const { return order; }
    void SetOrder(int value) { order = value; }

    /// Without one it draws over what is there.
    std::optional<Color> Background() const { return background; }
    void SetBackground(std::optional<Color> value) { background = value; }

    /// Null for the screen.
    const Ref<RenderTarget>& Target() const { return target; }
    void SetTarget(Ref<RenderTarget> value) { target = std::move(value); }

    /// Of the screen or the target.
    Vector2 PixelSize() const;
    float PixelsPerUnit() const;
    /// The part of the world that it sees.
    Rect View() const;

    Vector2 WorldToScreen(Vector3 world) const;
    /// At depth 0.
    Vector3 ScreenToWorld(Vector2 screen) const;
    Vector2 ScreenToLocal(Vector2 screen, const SceneObject& space) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float size = 3.6f;
    int layerMask = AllLayers;
    int order = 0;
    std::optional<Color> background;
    Ref<RenderTarget> target;
};

} // namespace ostrel
