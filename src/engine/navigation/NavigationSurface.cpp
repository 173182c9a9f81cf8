#include "engine/navigation/NavigationSurface.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(NavigationArea) {
    OSTREL_FIELDS(area, outlines);
}

void NavigationArea::AddDiamond(Vector2 center, Vector2 size) {
    const Vector2 across(size.x / 2, 0);
    const Vector2 up(0, size.y / 2);
    outlines.Add({center - up, center + across, center + up, center - across});
}

OSTREL_REFLECT(NavigationSurface) {}

void NavigationSurface::Rebuild() {
    List<NavigationShape> shapes;
    for (const Ref<NavigationArea>& source : Scene::Instance().FindAll<NavigationArea>()) {
        if (!source->Enabled()) {
            continue;
        }
        const int area = source->area.empty() ? NavigationShape::Obstacle : AreaNumber(source->area);
        for (List<Vector2> outline : source->outlines) {
            for (Vector2& point : outline) {
                point = source->Node().ToWorld().Point(point).XY();
            }
            shapes.Add({std::move(outline), area});
        }
    }
    mesh = NavigationMesh(shapes);
}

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
