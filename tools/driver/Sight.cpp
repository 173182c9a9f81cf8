/*
 * Finds objects by name or text and works out where on the screen the pointer would reach them.
 * Candidate points of an object come from PointsOf, and FirstPointWhereHit asks the pointer
 * dispatcher what really lies at each; UncoveredPointOf and ReachOf differ only in which hits they
 * accept. FindObjects tries paths through the scene first and visible texts second, and TakePoint
 * combines all this to turn a script's words into a pixel.
 */
#include "Sight.h"

#include "MapSight.h"
#include "engine/input/Collider.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

#include <iostream>

namespace ostrel::driver {

namespace {

/// The shares of an area at which it is tried, its middle first.
constexpr Vector2 probes[] = {{0.5f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.15f, 0.5f}, {0.85f, 0.5f}};

bool IsOnScreen(Vector2 point) {
    return Rect{{}, Screen::Instance().Size()}.Contains(point);
}

/// Never empty.
List<Vector2> PointsOf(const SceneObject& object) {
    // The order is that of the probes, so the middles of the rect and of all colliders come before
    // any point nearer an edge. The object's own position goes last and is the only point when it
    // has neither. A rect and two colliders give 5 * 3 + 1 = 16 points.
    List<Vector2> points;
    const Ref<LayoutRect> rect = object.Find<LayoutRect>();
    const List<Ref<Collider>> colliders = object.FindAllInChildren<Collider>();
    for (const Vector2 share : probes) {
        if (rect) {
            points.Add(rect->LocalToScreen(rect->LocalRect().PointAt(share)));
        }
        for (const Ref<Collider>& collider : colliders) {
            points.Add(ToScreen(collider->Node(), collider->Bounds().PointAt(share)));
        }
    }
    points.Add(ToScreen(object, object.Position()));
    return points;
}

List<Ref<SceneObject>> ListenersFor(const Ref<SceneObject>& hit) {
    return {FindHandlerObject<IClickHandler>(hit), FindHandlerObject<IPressHandler>(hit),
            FindHandlerObject<IDragHandler>(hit)};
}

template <class Test>
std::optional<Vector2> FirstPointWhereHit(const SceneObject& object, Test test) {
    // Points off the screen are never put to the dispatcher, and a point where nothing is hit is
    // passed over without calling `test`.
    for (const Vector2 point : PointsOf(object)) {
        const Ref<SceneObject> hit = IsOnScreen(point) ? PointerDispatcher::Instance().ObjectAt(point) : nullptr;
        if (hit && test(hit)) {
            return point;
        }
    }
    return std::nullopt;
}

/// A label that the pointer passes through counts as uncovered when its button is.
std::optional<Vector2> UncoveredPointOf(const Ref<SceneObject>& object) {
    // Without the check for `button`, an object with no click handler would match any hit that has
    // none either, as both lookups would be null.
    const Ref<SceneObject> button = FindHandlerObject<IClickHandler>(object);
    return FirstPointWhereHit(*object, [&](const Ref<SceneObject>& hit) {
        return hit->IsWithin(*object) || (button && FindHandlerObject<IClickHandler>(hit) == button);
    });
}

// `state` is a copy: the object's own running widgets change it before its text is judged, and its
// children inherit the result, while its siblings start again from what the parent had. An
// inactive child is left out with everything below it.
void CollectTexts(SceneObject& object, PaintState state, List<VisibleText>& found) {
    for (const Ref<Widget>& widget : object.FindAll<Widget>().Where(std::mem_fn(&Widget::IsRunning))) {
        widget->Affect(state);
    }
    if (const Ref<Text> text = object.Find<Text>(); text && text->IsRunning() && object.ToWorld().HasArea()) {
        const bool isUnclipped = !state.clip || state.clip->Overlaps(text->Rectangle().WorldBounds());
        if (state.tint.a * text->Alpha() > 0 && isUnclipped && PointsOf(object).Any(IsOnScreen) &&
            !text->PlainText().empty()) {
            found.Add({&object, text->PlainText()});
        }
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->Active()) {
            CollectTexts(*child, state, found);
        }
    }
}

std::string WithoutClone(std::string_view name) {
    return ReplaceAll(name, "(Clone)", "");
}

// `names` is a copy that is used up from its end. The last name must be the object's own; the
// others are looked for upwards, and an object above that does not match is simply skipped. For
// "Shop/Close", a Close in Shop/Panel passes Panel by, finds Shop and leaves the list empty, which
// is a match.
bool Matches(const SceneObject& object, List<std::string> names) {
    if (WithoutClone(object.Name()) != names.TakeLast()) {
        return false;
    }
    for (Ref<SceneObject> above = object.Parent(); above && !names.IsEmpty(); above = above->Parent()) {
        if (WithoutClone(above->Name()) == names.Last()) {
            names.TakeLast();
        }
    }
    return names.IsEmpty();
}

List<Ref<SceneObject>> FindBelow(const SceneObject& top, std::string_view path, Inactive inactive) {
    const List<std::string> names = Split(path, "/");
    List<Ref<SceneObject>> found;
    top.Walk(inactive, [&](SceneObject& object) {
        // The test of the prefix spares most objects the copying of the list in Matches, and still
        // lets "Row(Clone)" through for "Row".
        if (object.Name().starts_with(names.Last()) && Matches(object, names)) {
            found.Add(&object);
        }
    });
    return found;
}

// Resolves one index at a time. "Shop/Row[3]/Buy" first finds all of "Shop/Row", takes the one at
// index 2, and then looks for "Buy" below that object alone. An index of 0, or one that is no
// number, becomes -1 and finds nothing. Without a complete pair of brackets the path is searched
// as it stands.
List<Ref<SceneObject>> FindByPath(const SceneObject& top, std::string_view path, Inactive inactive) {
    const size_t open = path.find('[');
    const size_t close = path.find(']', open);
    if (close == path.npos) {
        return FindBelow(top, path, inactive);
    }
    const List<Ref<SceneObject>> all = FindBelow(top, path.substr(0, open), inactive);
    const int index = ParseInt(path.substr(open + 1, close - open - 1)).value_or(0) - 1;
    if (!all.HasIndex(index)) {
        return {};
    }
    const std::string_view rest = path.substr(close + 1);
    return rest.empty() ? List{all[index]} : FindByPath(*all[index], rest.substr(1), inactive);
}

} // namespace

Vector2 ToScreen(const SceneObject& object, Vector3 world) {
    const Ref<Camera> camera = Camera::ForLayer(object.Layer());
    // Where no camera sees the layer, the world's x and y are taken as pixels.
    return camera ? camera->WorldToScreen(world) : world.XY();
}

List<VisibleText> VisibleTexts() {
    List<VisibleText> found;
    CollectTexts(Scene::Instance().Root(), {}, found);
    return found;
}

List<Ref<SceneObject>> Listeners() {
    List<Ref<SceneObject>> found;
    Scene::Instance().Root().Walk(Inactive::Skip, [&](SceneObject& object) {
        if (object.Find<IClickHandler>() || object.Find<IPressHandler>() || object.Find<IDragHandler>()) {
            found.Add(&object);
        }
    });
    return found;
}

std::optional<Vector2> ReachOf(const SceneObject& listener) {
    return FirstPointWhereHit(listener,
                              [&](const Ref<SceneObject>& hit) { return ListenersFor(hit).Contains(&listener); });
}

std::string PathOf(const SceneObject& object) {
    return WithoutClone(object.FullPath());
}

List<Ref<SceneObject>> FindObjects(std::string_view name, Inactive inactive) {
    // "(Clone)" is dropped from the name as well, so that a path given by PathOf can be used here
    // again. The fallback compares the name unchanged and with the whole text.
    List<Ref<SceneObject>> found = FindByPath(Scene::Instance().Root(), WithoutClone(name), inactive);
    if (found.IsEmpty()) {
        for (const VisibleText& visible : VisibleTexts()) {
            if (visible.text == name) {
                found.Add(visible.object);
            }
        }
    }
    return found;
}

Vector2 TakePoint(Words& words) {
    if (words.TakeIf("cell")) {
        return TakeCellPoint(words);
    }
    // The words are tried on a copy, because a name may look like a number: "12 30" is a point,
    // but "12 Shop" leaves `words` untouched and then takes "12" as a name.
    Words ahead = words;
    if (ParseFloat(ahead.Take()) && ParseFloat(ahead.Next())) {
        return {static_cast<float>(words.TakeNumber()), static_cast<float>(words.TakeNumber())};
    }

    const std::string name = words.Take();
    const List<Ref<SceneObject>> objects = FindObjects(name);
    if (objects.IsEmpty()) {
        throw Failure(Format("no active object or visible text is called \"{0}\"", name));
    }
    for (const Ref<SceneObject>& object : objects) {
        if (const std::optional<Vector2> point = UncoveredPointOf(object)) {
            return *point;
        }
    }
    // All the objects are covered. The first point of the first one is used all the same, and the
    // note tells what the pointer will meet there; only a point off the screen is an error.
    const Vector2 point = PointsOf(*objects.First()).First();
    if (!IsOnScreen(point)) {
        throw Failure(Format("{0} is off the screen", PathOf(*objects.First())));
    }
    const Ref<SceneObject> hit = PointerDispatcher::Instance().ObjectAt(point);
    std::cerr << "Note: at " << name << " the pointer hits " << (hit ? PathOf(*hit) : "nothing") << '\n';
    return point;
}

} // namespace ostrel::driver
