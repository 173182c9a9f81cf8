#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

/// Copies of one item template that are made ahead of need, and kept when a list gives them back.
class ViewPool : public Component {
    OSTREL_OBJECT(ViewPool, Component)
public:
    const Weak<SceneObject>& ItemTemplate() const { return itemTemplate; }

    /// The oldest kept view or a new one, for the caller to place.
    Ref<SceneObject> GetViewItem();
    /// A kept view is parked far off the screen and stays on, so that its next use need not wake it again.
    /// With `ignoreSetParent` it is switched off where it is.
    void ReleaseViewItem(SceneObject& view, bool ignoreSetParent);
    void ResetName(SceneObject& view) const;

private:
    void OnCreate() override;

    Weak<SceneObject> itemTemplate;
    int preloadCount = 0;
    int poolCapacity = 0;
    List<Weak<SceneObject>> freeObjects;
};

/// Finds the scene's pool for a template.
class ViewPoolManager : public Component, public SceneSingleton<ViewPoolManager> {
    OSTREL_OBJECT(ViewPoolManager, Component)
public:
    /// Null when the scene has none.
    static Ref<ViewPoolManager> Instance();

    /// Null, with a warning, for a template without a pool.
    Ref<ViewPool> GetPool(const SceneObject& itemTemplate) const;

private:
    void OnCreate() override;
    void OnDisable() override { SetInstance(nullptr); }

    List<Weak<ViewPool>> pools;
    Dictionary<Ref<const SceneObject>, Weak<ViewPool>> poolDictionary;
};

/// Where one binder's item views come from and go back to: a pool if it has one, else its own cache or new copies.
class ViewSupply {
public:
    ViewSupply() = default;
    ViewSupply(const SceneObject& itemTemplate, bool usePool);

    /// Switched on, and last under `parent`.
    Ref<SceneObject> Take(SceneObject& parent);
    /// To the pool, or else into the cache.
    void Recycle(SceneObject& view);
    /// To the pool, or else it is destroyed.
    void Release(SceneObject& view) const;
    void DestroyCached();

    /// Hides it at once, since it would be drawn once more before the frame's end.
    static void Discard(SceneObject& view);

private:
    Weak<const SceneObject> itemTemplate;
    Weak<ViewPool> viewPool;
    List<Weak<SceneObject>> cachedViewQueue;
};

} // namespace ostrel
