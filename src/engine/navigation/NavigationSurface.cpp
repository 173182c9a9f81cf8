/*
 * Collects the outlines of running areas and builds the scene's navigation mesh from them. Areas
 * enter and leave a shared list as they are enabled and disabled, but the mesh changes only when
 * `Rebuild` is called. That call sorts the areas by their place in the scene, moves their outlines
 * to world space and turns area names into numbers.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/core/Reflect.h"

#include <algorithm>

namespace ostrel {

OSTREL_REFLECT(NavigationArea) {
    OSTREL_FIELDS(area, outlines);
}

// `size` is the full width and height: (2, 1) around the origin gives (0, -0.5), (1, 0), (0, 0.5)
// and (-1, 0).
void NavigationArea::AddDiamond(Vector2 center, Vector2 size) {
    const Vector2 across(size.x / 2, 0);
    const Vector2 up(0, size.y / 2);
    outlines.Add({center - up, center + across, center + up, center - across});
}

namespace {

/// Every running area of the scene.
struct RunningAreas {
    List<Weak<NavigationArea>> areas;
};

/// The sibling indexes from the scene's top down to the object.
List<int> PlaceInScene(const SceneObject& node) {
    List<int> place = node.Parent() ? PlaceInScene(*node.Parent()) : List<int>();
    place.Add(node.SiblingIndex());
    return place;
}

/// In the order of the scene, which decides where areas overlap.
List<Ref<NavigationArea>> AreasInSceneOrder() {
    List<std::pair<List<int>, Ref<NavigationArea>>> placed;
    for (const Weak<NavigationArea>& area : App().Get<RunningAreas>().areas) {
        // The list holds weak references, so one whose area is gone is passed over.
        if (area) {
            placed.Add({PlaceInScene(area->Node()), area});
        }
    }
    // A parent's place is the beginning of its child's, so {1} comes before {1, 2}, and that
    // before {2}.
    placed.Sort([](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end());
    });
    List<Ref<NavigationArea>> areas;
    for (const auto& [place, area] : placed) {
        areas.Add(area);
    }
    return areas;
}

} // namespace

void NavigationArea::OnEnable() {
    App().Get<RunningAreas>().areas.Add(this);
}

void NavigationArea::OnDisable() {
    App().Get<RunningAreas>().areas.Remove(this);
}

OSTREL_REFLECT(NavigationSurface) {}

void NavigationSurface::Rebuild() {
    List<NavigationShape> shapes;
    for (const Ref<NavigationArea>& source : AreasInSceneOrder()) {
        const int area = source->area.empty() ? NavigationShape::Obstacle : AreaNumber(source->area);
        // The outline is copied, because its points are overwritten with world positions while the
        // source must keep its own.
        for (List<Vector2> outline : source->outlines) {
            for (Vector2& point : outline) {
                point = source->Node().ToWorld().Point(point).XY();
            }
            shapes.Add({std::move(outline), area});
        }
    }
    // Assigned last, so the old mesh stays when an area name finds no room.
    mesh = NavigationMesh(shapes);
}

// The number is the name's index in a list that only grows, so it never changes; the third name
// gets 2 and thus the mask 4. Asking for a mask also uses up one of the places.
int NavigationSurface::AreaNumber(std::string_view name) {
    if (!areaNames.Contains(name)) {
        if (areaNames.Count() == MostAreas) {
            throw InvalidOperationError(Format("There is no room for the navigation area \"{0}\"", name));
        }
        areaNames.Add(std::string(name));
    }
    return areaNames.IndexOf(name);
}

} // namespace ostrel
