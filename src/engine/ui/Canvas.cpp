/*
 * Walks the tree below a canvas from back to front with a `PaintState` that the widgets on the way
 * down alter. Drawing and the search for the graphic under the pointer share this walk, so both go
 * by the same order and clips. Running canvases are held in one registry, whose constructor hooks
 * `SettleAll` into the layout phase. There a canvas takes its layer or, as a screen canvas, its
 * size and place, before marked layouts are rebuilt.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Reflect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"

namespace ostrel {

namespace {

void ApplyWidgets(const SceneObject& node, PaintState& state) {
    for (const Ref<Component>& component : node.Components()) {
        if (const Widget* widget = SceneObject::As<Widget>(component.Get()); widget && widget->IsRunning()) {
            widget->Affect(state);
        }
    }
}

// Works from the top down, so outer widgets act first. The node's own widgets are left out, since
// `VisitGraphics` applies them; the clip is dropped at each level, so that a nested canvas starts
// unclipped.
PaintState InheritedBy(const SceneObject& node) {
    PaintState state;
    if (const Ref<SceneObject> parent = node.Parent()) {
        state = InheritedBy(*parent);
        ApplyWidgets(*parent, state);
        state.clip.reset();
    }
    return state;
}

bool IsCanvas(const Ref<Component>& component) {
    return &component->GetType() == &Canvas::StaticType();
}

/// From back to front, leaving out what belongs to other canvases.
template <class Visit>
void VisitGraphics(const SceneObject& node, PaintState state, const Visit& visit) {
    // The state is a copy, so what this object's widgets do to it reaches its children but not its
    // siblings.
    ApplyWidgets(node, state);
    for (const Ref<Component>& component : node.Components()) {
        if (Graphic* graphic = SceneObject::As<Graphic>(component.Get()); graphic && graphic->IsRunning()) {
            visit(*graphic, state);
        }
    }
    for (const Ref<SceneObject>& child : node.Children()) {
        // A child that holds a canvas is skipped with all below it, even while that canvas is
        // disabled. The node the walk starts from is not tested.
        if (child->Active() && !child->Components().Any(IsCanvas)) {
            VisitGraphics(*child, state, visit);
        }
    }
}

/// The outermost canvas on the object or above it.
Ref<Canvas> RootCanvasOf(const SceneObject& node) {
    const Ref<SceneObject> parent = node.Parent();
    const Ref<Canvas> outer = parent ? RootCanvasOf(*parent) : nullptr;
    return outer ? outer : node.Find<Canvas>();
}

} // namespace

struct Canvas::Registry {
    Registry() {
        App().Phase(FramePhase::Layout).Add(&Canvas::SettleAll);
        grey->look.grey = 1;
    }

    OrderedSet<Ref<Canvas>> running;
    Ref<ostrel::Material> grey = New<ostrel::Material>();
};

OSTREL_REFLECT(Canvas) {
    OSTREL_FIELDS(screen, referenceSize, match, bounded);
    OSTREL_READ_WRITE(Match);
}

Ref<Canvas> Canvas::RootOf(const SceneObject& node) {
    return RootCanvasOf(node);
}

Ref<Camera> Canvas::CameraOf(const SceneObject& node) {
    const Ref<Canvas> root = RootCanvasOf(node);
    return Camera::ForLayer((root ? root->Node() : node).Layer());
}

List<Ref<Canvas>> Canvas::AllRunning() {
    return App().Get<Registry>().running.ToList();
}

void Canvas::RedrawFor(const SceneObject& node) {
    if (const Ref<Canvas> canvas = node.FindInParents<Canvas>()) {
        canvas->Redraw();
    }
}

void Canvas::RedrawWithin(const SceneObject& node) {
    RedrawFor(node);
    node.Walk(Inactive::Skip, [](const SceneObject& below) {
        if (const Ref<Canvas> canvas = below.Find<Canvas>()) {
            canvas->Redraw();
        }
    });
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    App().Get<Registry>().running.Add(this);
    LayoutRect::Of(Node());
    Settle();
    unsettled = true; // Whoever made it may yet give it another parent.
    RedrawAround();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    App().Get<Registry>().running.Remove(this);
    RedrawAround();
}

void Canvas::RedrawAround() const {
    // What lies below it is drawn by this canvas rather than by that one, and the other way round.
    if (const Ref<SceneObject> parent = Node().Parent()) {
        // Starts at the parent, because a search from its own object would find this canvas.
        RedrawFor(*parent);
    }
}

void Canvas::OnMoved() {
    Renderer::OnMoved();
    unsettled = true;
}

void Canvas::SettleAll() {
    for (const Ref<Canvas>& canvas : App().Get<Registry>().running) {
        // The exchange comes first so that the flag is cleared for a screen canvas too, which
        // settles here whether marked or not.
        if (std::exchange(canvas->unsettled, false) || canvas->screen) {
            canvas->Settle();
        }
    }
    LayoutController::RebuildMarked();
}

void Canvas::Settle() {
    if (screen) {
        CoverScreen();
    } else {
        // The search finds at least this canvas, so the result is not null; one with no canvas
        // above it keeps its layer.
        Node().SetLayer(RootCanvasOf(Node())->Node().Layer());
    }
    Node().ToWorld(); // A move is told only to an object that has been asked for its place.
}

float Canvas::ScaleFactor() const {
    const Vector2 pixels = Screen::Instance().Size();
    const float byHeight = pixels.y / referenceSize.y;
    // With the reference 1280 by 720 and `match` 0, a screen of 2560 by 1080 gives 2 by width and
    // 1.5 by height; the lesser, 1.5, leaves about 1707 by 720 units. At 960 by 1080 the width's
    // 0.75 holds, leaving 1280 by 1440.
    return std::min(Lerp(pixels.x / referenceSize.x, byHeight, match), byHeight);
}

void Canvas::CoverScreen() {
    LayoutRect& rect = LayoutRect::Of(Node());
    if (const Vector2 size = Screen::Instance().Size() / ScaleFactor(); rect.Size() != size) {
        rect.SetSize(size);
    }

    const Ref<Camera> camera = Camera::ForLayer(Node().Layer());
    if (!camera) {
        return;
    }
    // World units to a canvas unit: a factor of 1.5 at 100 pixels per unit gives 0.015.
    const Vector2 scale = Vector2(1, 1) * (ScaleFactor() / camera->PixelsPerUnit());
    const Vector3 position(camera->View().PointAt(rect.Pivot()), Node().Position().z);
    if (Node().LocalScale() != scale || Node().Position() != position) {
        Node().SetLocalScale(scale);
        Node().SetPosition(position);
    }
}

Rect Canvas::LocalBounds() const {
    return bounded ? LayoutRect::Of(Node()).LocalRect() : Everywhere;
}

void Canvas::Draw(DrawList& list) {
    const ostrel::Material* grey = App().Get<Registry>().grey.Get();
    bool moving = false;
    VisitGraphics(Node(), InheritedBy(Node()), [&](Graphic& graphic, const PaintState& state) {
        moving = moving || state.moving || graphic.Animates();
        const Affine toWorld = state.warp * graphic.Node().ToWorld();
        list.Reset(toWorld, state.grey && !graphic.Material() ? grey : graphic.Material().Get());
        list.SetTint(state.tint);
        if (state.clip) {
            list.PushClip(*state.clip);
        }
        Guarded(&graphic, [&] {
            // Only a clip leaves a graphic out, since what is kept must hold wherever the view moves.
            if (state.tint.a > 0 && (!state.clip || toWorld.Bounds(graphic.DrawnBounds()).Overlaps(*state.clip))) {
                graphic.Draw(list);
            }
        });
    });
    // The canvas otherwise keeps its triangles, so moving content has to ask for another drawing
    // each time.
    if (moving) {
        DrawAgain();
    }
}

Ref<Graphic> Canvas::GraphicAt(Vector2 worldPoint) const {
    Ref<Graphic> front;
    VisitGraphics(Node(), InheritedBy(Node()), [&](Graphic& graphic, const PaintState& state) {
        if (state.catchesPointer && (!state.clip || state.clip->Contains(worldPoint)) && graphic.IsHitAt(worldPoint)) {
            // The walk goes from back to front, so a later hit replaces an earlier one.
            front = &graphic;
        }
    });
    return front;
}

} // namespace ostrel
