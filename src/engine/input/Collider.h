#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace ostrel {

/// An area of the world that the pointer can hit while it is enabled; see `ColliderHitTester`.
/// A search reads the shapes only of those whose upright bounds hold the point. The bounds are kept while the
/// object stays where it is, so a subclass calls `Reshaped` whenever its shape changes.
class Collider : public Component {
    OSTREL_OBJECT(Collider, Component)
public:
    /// The frontmost enabled collider at a world point, among objects whose layer's bit is in `layerMask`.
    static Ref<Collider> FrontmostAt(Vector2 worldPoint, uint32_t layerMask = ~0u);
    /// The same, passing over the colliders that `passOver` is true of: what lies behind them.
    static Ref<Collider> FrontmostAt(Vector2 worldPoint, uint32_t layerMask,
                                     const std::function<bool(const Collider&)>& passOver);

    /// Of the shape from its object's origin.
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value) {
        offset = value;
        Reshaped();
    }

    bool Contains(Vector2 worldPoint) const;
    /// The upright rectangle of the world that encloses it, enabled or not.
    Rect Bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Reshaped(); }
    /// The kept bounds are to be taken again before the next search.
    void Reshaped();

    // Both are relative to the offset.
    virtual bool ShapeContains(Vector2 point) const = 0;
    virtual List<Vector2> Corners() const = 0;

private:
    Vector2 offset;
};

class BoxCollider : public Collider {
    OSTREL_OBJECT(BoxCollider, Collider)
public:
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value) {
        size = value;
        Reshaped();
    }

protected:
    bool ShapeContains(Vector2 point) const override;
    List<Vector2> Corners() const override;

private:
    Vector2 size{1, 1};
};

/// The rhombus that touches the middles of a box's sides: a cell of an isometric map.
class DiamondCollider : public BoxCollider {
    OSTREL_OBJECT(DiamondCollider, BoxCollider)
protected:
    bool ShapeContains(Vector2 point) const override;
};

/// Any outline, also a hollow-sided one.
class PolygonCollider : public Collider {
    OSTREL_OBJECT(PolygonCollider, Collider)
public:
    void SetPoints(List<Vector2> value) {
        points = std::move(value);
        Reshaped();
    }

protected:
    bool ShapeContains(Vector2 point) const override;
    List<Vector2> Corners() const override { return points; }

private:
    List<Vector2> points;
};

} // namespace ostrel
