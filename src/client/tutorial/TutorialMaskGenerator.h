#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedSet.h"
#include "engine/scene/SceneSingleton.h"
#include "gamedata/Coordinates.h"

namespace ostrel {

class MeshRenderer;

/// Darkens the map but for the cells that a step is about. The mesh is a diamond for each cell around the map's
/// origin; its material turns the colour of the hole cells into nothing and that of the others into shade. The shade
/// is cut round the items on the hole cells where they reach up out of them.
class TutorialMaskGenerator final : public Component, public SceneSingleton<TutorialMaskGenerator> {
    OSTREL_OBJECT(TutorialMaskGenerator, Component)
public:
    struct ConfigData {
        List<Vec2PosInt> point;
        OSTREL_STRUCT(point)
    };

    void ApplyConfig(ConfigData data, bool clearOld);
    void GenerateMesh(bool clearOld);
    void SetEnableMask(bool flag);
    bool MaskEnabled() const;
    bool IsHole(Vec2PosInt cell) const { return configDatas.Contains(cell); }
    int HoleCount() const { return configDatas.Count(); }

    ConfigData targetTile;
    /// Half a cell's width, and its height over its width.
    float size = 0.5f;
    int row = 1;
    int column = 1;
    float yScale = 0.5f;
    Weak<ostrel::MeshRenderer> meshRenderer;

    /// Whether any mask shows; the collect items listen, also before the map is made.
    static Event<bool>& OnEnableStateChange();

private:
    void OnCreate() override;
    void OnDisable() override { SetInstance(nullptr); }
    /// Round the pictures of the items on the hole cells, in this object's coordinates.
    List<std::vector<Vector2>> RaisedPictures(const Affine& toLocal) const;

    OrderedSet<Vec2PosInt> configDatas;
};

} // namespace ostrel
