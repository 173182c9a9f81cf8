#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedSet.h"
#include "engine/scene/SceneSingleton.h"
#include "gamedata/Coordinates.h"

namespace ostrel {

class Animator;
class MeshRenderer;
class SpriteRenderer;

/// Darkens the map but for the cells that a step is about. The mesh is a diamond for each cell around the map's
/// origin; its material turns the colour of the hole cells into nothing and that of the others into shade.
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

    ConfigData targetTile;
    /// Half a cell's width, and its height over its width.
    float size = 0.5f;
    int row = 1;
    int column = 1;
    float yScale = 0.5f;
    Weak<ostrel::MeshRenderer> meshRenderer;

    /// Whether the mask shows; the collect items listen.
    Event<bool> OnEnableStateChange;

private:
    void OnCreate() override;
    void OnDisable() override { SetInstance(nullptr); }

    OrderedSet<Vec2PosInt> configDatas;
};

/// Drives the ghost of a map item, and the hand with it, from one place to another along an animated reference:
/// the animation moves a marker from its start to its end, and the ghost keeps the same share of its own way.
class AnimatorFollower final : public Component {
    OSTREL_OBJECT(AnimatorFollower, Component)
public:
    /// `model`, when given, lends the ghost its picture.
    void SetEnable(bool flag, Weak<SceneObject> startPosition, Weak<SceneObject> endPosition, const SceneObject* model);
    bool IsEnabled() const { return enable; }

    Weak<SceneObject> refStart;
    Weak<SceneObject> refEnd;
    Weak<SceneObject> refMoveItem;
    /// The animated reference, with its animator below it.
    Weak<SceneObject> root;
    Weak<SpriteRenderer> moveRenderer;

private:
    void OnStart() override;
    void OnUpdate() override;

    float distance = 1;
    Weak<SceneObject> startPosition;
    Weak<SceneObject> targetPosition;
    bool enable = false;
    Weak<Animator> animator;
    float zPlane = 0;
};

} // namespace ostrel
