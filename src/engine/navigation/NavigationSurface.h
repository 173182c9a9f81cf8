#pragma once

#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

/// Ground of one named area, or an obstacle, as polygons in its object's own space.
class NavigationArea final : public Component {
    OSTREL_OBJECT(NavigationArea, Component)
public:
    /// Adds the diamond of an isometric cell.
    void AddDiamond(Vector2 center, Vector2 size);

    /// Empty for an obstacle.
    std::string area;
    List<List<Vector2>> outlines;

private:
    // The running areas are listed, so that a rebuild need not search the whole scene.
    void OnEnable() override;
    void OnDisable() override;
};

/// The scene's navigation mesh, and the names of its areas.
class NavigationSurface final : public Component, public SceneSingleton<NavigationSurface> {
    OSTREL_OBJECT(NavigationSurface, Component)
public:
    static constexpr int MostAreas = 32;

    /// Builds the mesh anew from every enabled `NavigationArea` of an active object. Where areas overlap,
    /// the one that comes later in the scene wins. Until the first call the mesh is empty.
    void Rebuild();
    const NavigationMesh& Mesh() const { return mesh; }

    /// The bit of an area. A name keeps its bit from its first use, also before it has any ground.
    int AreaMask(std::string_view name) { return 1 << AreaNumber(name); }

private:
    int AreaNumber(std::string_view name);

    List<std::string> areaNames;
    NavigationMesh mesh;
};

} // namespace ostrel
