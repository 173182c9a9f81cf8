/*
 * Hands out item views and takes them back, so that scrolling need not instantiate a copy for each
 * new row. A `ViewSupply` asks the manager once, when it is built, for the pool of its template;
 * from then on it uses that pool, or its own cache if there is none. Waiting views are held by
 * weak references, so they may be destroyed meanwhile and are filtered out on the next take.
 */
#include "framework/binders/lists/ViewPool.h"

#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

constexpr Vector2 parkingPlace(10000, 10000);

/// Passes over those that were destroyed while they waited.
Ref<SceneObject> TakeOldest(List<Weak<SceneObject>>& views) {
    views.RemoveWhere([](const Weak<SceneObject>& view) { return !view; });
    return views.IsEmpty() ? nullptr : views.TakeFirst();
}

} // namespace

OSTREL_REFLECT(ViewPool) {
    OSTREL_FIELDS(itemTemplate, preloadCount, poolCapacity);
}

// Preloaded views wait switched off, unlike parked ones, which is why `GetViewItem` switches on
// whatever it finds. The preload does not look at `poolCapacity`: with 5 preloaded and a capacity
// of 3, returned views are destroyed until fewer than 3 wait.
void ViewPool::OnCreate() {
    for (int i = 0; i < preloadCount; ++i) {
        const Ref<SceneObject> view = itemTemplate->Instantiate(&Node());
        view->SetActive(false);
        freeObjects.Add(view);
    }
}

Ref<SceneObject> ViewPool::GetViewItem() {
    const Ref<SceneObject> view = TakeOldest(freeObjects);
    if (!view) {
        // The new copy has no parent and is not recorded here; the pool learns of it when it is
        // released.
        return itemTemplate->Instantiate();
    }
    view->SetActive(true);
    return view;
}

void ViewPool::ReleaseViewItem(SceneObject& view, bool ignoreSetParent) {
    // A capacity of 0 keeps nothing.
    if (freeObjects.Count() >= poolCapacity) {
        return ViewSupply::Discard(view);
    }
    if (ignoreSetParent) {
        view.SetActive(false);
    } else {
        view.SetPosition(Vector3(parkingPlace, view.Position().z));
        view.SetParent(&Node(), Keep::Local);
    }
    freeObjects.Add(&view);
}

void ViewPool::ResetName(SceneObject& view) const {
    view.SetName(Format("{0}(Cached)", itemTemplate->Name()));
}

OSTREL_REFLECT(ViewPoolManager) {
    OSTREL_FIELDS(pools);
}

Ref<ViewPoolManager> ViewPoolManager::Instance() {
    const Ref<ViewPoolManager> manager = SceneSingleton::Instance();
    if (!manager) {
        Log::Info("Can not find ViewPoolManager instance");
    }
    return manager;
}

void ViewPoolManager::OnCreate() {
    SetInstance(this);
    for (const Weak<ViewPool>& pool : pools) {
        // The first pool listed for a template stays in use; a later one is logged and ignored.
        if (!poolDictionary.TryAdd(pool->ItemTemplate(), pool)) {
            Log::ErrorAt(&Node(), "The template {0} has two pools", pool->ItemTemplate());
        }
    }
}

Ref<ViewPool> ViewPoolManager::GetPool(const SceneObject& itemTemplate) const {
    const Ref<ViewPool> pool = poolDictionary.Get(&itemTemplate);
    if (!pool) {
        Log::WarningAt(&Node(), "The template {0} is not registered", itemTemplate);
    }
    return pool;
}

// `viewPool` stays null if pooling is off, the scene has no manager or the template has no pool.
// All three fall back to the cache.
ViewSupply::ViewSupply(const SceneObject& itemTemplate, bool usePool) : itemTemplate(&itemTemplate) {
    if (const Ref<ViewPoolManager> manager = usePool ? ViewPoolManager::Instance() : nullptr) {
        viewPool = manager->GetPool(itemTemplate);
    }
}

Ref<SceneObject> ViewSupply::Take(SceneObject& parent) {
    Ref<SceneObject> view = viewPool ? viewPool->GetViewItem() : TakeOldest(cachedViewQueue);
    if (!view) {
        view = itemTemplate->Instantiate(&parent);
    }
    // Needed for reused views as well: a pooled one comes from the pool's node or has no parent,
    // and a cached one has to move behind its siblings.
    view->SetParent(&parent, Keep::Local);
    view->SetActive(true);
    return view;
}

// The cache has no limit, unlike a pool. It holds at most as many views as were once in use
// together, since `Take` empties it before making new ones.
void ViewSupply::Recycle(SceneObject& view) {
    if (viewPool) {
        return Release(view);
    }
    cachedViewQueue.Add(&view);
    view.SetActive(false);
    view.SetName(Format("{0} (cached)", itemTemplate->Name()));
}

void ViewSupply::Release(SceneObject& view) const {
    if (viewPool) {
        viewPool->ReleaseViewItem(view, false);
    } else {
        Discard(view);
    }
}

void ViewSupply::DestroyCached() {
    // Ends when `TakeOldest` returns null, which means that no living view is left.
    while (const Ref<SceneObject> view = TakeOldest(cachedViewQueue)) {
        view->Destroy();
    }
}

void ViewSupply::Discard(SceneObject& view) {
    view.SetActive(false);
    view.Destroy();
}

} // namespace ostrel
