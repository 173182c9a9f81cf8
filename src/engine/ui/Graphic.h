#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Widget.h"

namespace ostrel {

class DrawList;
class Texture;

/// Something that the canvas above it draws, in tree order, and that the pointer can hit within its rectangle.
/// By itself it draws nothing. A subclass overrides `BuildMesh`, or `Draw` if it changes every frame.
class Graphic : public Widget {
    OSTREL_OBJECT(Graphic, Widget)
public:
    ostrel::Color Color() const { return color; }
    void SetColor(ostrel::Color value) { Change(color, value); }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { SetColor(color.WithAlpha(value)); }

    /// Null for the standard one.
    const Ref<ostrel::Material>& Material() const { return material; }
    void SetMaterial(Ref<ostrel::Material> value);

    bool CatchesPointer() const { return catchesPointer; }
    void SetCatchesPointer(bool value) { catchesPointer = value; }
    bool IsHitAt(Vector2 worldPoint) const;

    /// Has the mesh built again, and drawn.
    void MarkMeshStale();

    /// Holds what it draws, in its object's space; it is not drawn while that lies outside its clip.
    virtual Rect DrawnBounds() { return Rectangle().LocalRect(); }
    /// The list is set to its transform, material, clip and inherited tint. It must not change the scene.
    virtual void Draw(DrawList& list);
    /// Whether it shows something else in the next frame though nothing has changed, as an animated figure does.
    virtual bool Animates() const { return false; }

protected:
    void OnSizeChanged() override {
        Widget::OnSizeChanged();
        MarkMeshStale();
    }

    /// Fills an empty mesh, in its object's space and with its colour.
    virtual void BuildMesh(Mesh&) {}
    /// Null for the shared atlas.
    virtual Texture* MeshTexture() const { return nullptr; }
    /// Built now if it is stale.
    const Mesh& CurrentMesh();

    /// Stores a value that the mesh depends on; false when it is the same.
    template <class T>
    bool Change(T& member, T value) {
        const bool differs = member != value;
        member = std::move(value);
        if (differs) {
            MarkMeshStale();
        }
        return differs;
    }

private:
    ostrel::Color color = Color::White();
    Ref<ostrel::Material> material;
    bool catchesPointer = true;
    /// Makes a small thing easier to hit.
    Insets hitOutset;

    Mesh mesh;
    bool meshStale = true;
};

} // namespace ostrel
