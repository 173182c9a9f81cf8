#include "engine/input/Collider.h"

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"

namespace ostrel {

/// The bounds of each enabled collider, as it was when last searched. Only those that have moved or changed shape
/// since are taken again, so a search of a crowded map reads few objects besides the one hit.
struct EnabledColliders {
    struct Kept {
        Rect bounds;
        bool stale = true;
    };
    Dictionary<Ref<Collider>, Kept> all;
};

namespace {

/// The bounds are taken by placing the corners, the shape is tested by unplacing the point: a point on the edge must
/// not fall out between the two roundings.
constexpr float boundsMargin = 1e-3f;

} // namespace

OSTREL_REFLECT(Collider) {
    OSTREL_FIELDS(offset);
    OSTREL_READ_WRITE(Offset);
}

OSTREL_REFLECT(BoxCollider) {
    OSTREL_FIELDS(size);
    OSTREL_READ_WRITE(Size);
}

OSTREL_REFLECT(DiamondCollider) {}

OSTREL_REFLECT(PolygonCollider) {
    OSTREL_FIELDS(points);
}

Ref<Collider> Collider::FrontmostAt(Vector2 worldPoint, uint32_t layerMask) {
    return FrontmostAt(worldPoint, layerMask, nullptr);
}

Ref<Collider> Collider::FrontmostAt(Vector2 worldPoint, uint32_t layerMask,
                                    const std::function<bool(const Collider&)>& passOver) {
    Ref<Collider> front;
    for (auto& [collider, kept] : App().Get<EnabledColliders>().all) {
        if (kept.stale) {
            const Rect bounds = collider->Bounds();
            const Vector2 margin(boundsMargin, boundsMargin);
            kept = {.bounds = {bounds.min - margin, bounds.max + margin}, .stale = false};
        }
        if (!kept.bounds.Contains(worldPoint)) {
            continue;
        }
        const SceneObject& node = collider->Node();
        const bool isNearer = !front || node.Position().z < front->Node().Position().z;
        if (isNearer && (layerMask >> node.Layer() & 1) && collider->Contains(worldPoint) &&
            !(passOver && passOver(*collider))) {
            front = collider;
        }
    }
    return front;
}

void Collider::OnEnable() {
    App().Get<EnabledColliders>().all.TryAdd(this, {});
}

void Collider::OnDisable() {
    App().Get<EnabledColliders>().all.Remove(this);
}

void Collider::Reshaped() {
    if (EnabledColliders::Kept* kept = App().Get<EnabledColliders>().all.Find(this)) {
        kept->stale = true;
    }
}

bool Collider::Contains(Vector2 worldPoint) const {
    const Affine& toWorld = Node().ToWorld();
    return toWorld.HasArea() && ShapeContains(toWorld.Inverse().Point(worldPoint).XY() - offset);
}

Rect Collider::Bounds() const {
    const auto toWorld = [&](Vector2 corner) { return Node().ToWorld().Point(corner + offset).XY(); };
    const List<Vector2> corners = Corners();
    Rect bounds = Rect::FromSize(toWorld(corners.IsEmpty() ? Vector2() : corners.First()), {});
    for (const Vector2 corner : corners) {
        bounds = bounds.Including(toWorld(corner));
    }
    return bounds;
}

bool BoxCollider::ShapeContains(Vector2 point) const {
    return Rect::Around({}, size).Contains(point);
}

List<Vector2> BoxCollider::Corners() const {
    const Vector2 half = size / 2;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

bool DiamondCollider::ShapeContains(Vector2 point) const {
    return std::abs(point.x) / Size().x + std::abs(point.y) / Size().y <= 0.5f;
}

bool PolygonCollider::ShapeContains(Vector2 point) const {
    // Inside when a ray to the right crosses the outline an odd number of times.
    bool inside = false;
    for (int i = 0; i < points.Count(); ++i) {
        const Vector2 from = points[i];
        const Vector2 to = points[(i + 1) % points.Count()];
        if ((from.y > point.y) != (to.y > point.y)) {
            inside ^= point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y));
        }
    }
    return inside;
}

} // namespace ostrel
