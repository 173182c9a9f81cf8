/*
 * Holds the tree of live objects and decides when their components are started, updated, notified
 * and destroyed. A component enters through Enlist, gets its start in RunStarts, and then sits in
 * the update lists, which RunList walks and prunes. A scene file is read into a separate tree,
 * which Activate puts in the place of the objects that are not kept. Queued destruction is carried
 * out in EndFrame, before a requested scene is loaded.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneFile.h"

#include <algorithm>

namespace ostrel {

namespace {

/// Components that make one another without end are left to the next stage, so that the frame still turns.
constexpr int mostStartRounds = 100;

Ref<SceneObject> TryRead(std::string_view sceneName) {
    // Stays null when reading throws, which is how the callers tell that a load has failed.
    Ref<SceneObject> contents;
    Guarded(nullptr, [&] { contents = ReadSceneFile(Format("Scenes/{0}", sceneName)); });
    return contents;
}

} // namespace

float SceneLoad::Progress() const {
    if (done) {
        return 1;
    }
    // With three frames to load, this gives 0.3, 0.6 and then 0.9; only a finished load reports 1.
    return frames >= framesToLoad ? ReadyProgress : ReadyProgress * static_cast<float>(frames) / framesToLoad;
}

Scene::Scene() : root(New<SceneObject>()) {
    root->isSceneRoot = true;
    root->activeInHierarchy = true;
}

void Scene::Enlist(Component& component) {
    if (!component.started) {
        return toStart.Add(&component);
    }
    if (component.updateListing == Component::Listing::Out) {
        component.updateListing = Component::Listing::In;
        updating.Add(&component);
    }
    if (component.lateUpdateListing == Component::Listing::Out) {
        lateUpdating.Add(&component);
    }
    // A component that is Leaving is still in the list, so it is only turned back to In. Adding it
    // again would call it twice in a pass.
    if (component.lateUpdateListing != Component::Listing::Never) {
        component.lateUpdateListing = Component::Listing::In;
    }
}

void Scene::RunStarts() {
    for (int round = 0; round < mostStartRounds && !(toStart.IsEmpty() && changedParents.IsEmpty()); ++round) {
        // The queue is emptied before it is walked, so whatever is enlisted by an OnStart lands in
        // the next round.
        for (const Ref<Component>& component : std::exchange(toStart, {})) {
            // The flag is set before Enlist, which would otherwise queue the component here again,
            // and it also passes over a second entry for the same component. One that is not
            // running drops out with the flag unset, so it can still be started later.
            if (component->running && !std::exchange(component->started, true)) {
                Enlist(*component);
                component->Call(&Component::OnStart);
            }
        }
        for (const Ref<SceneObject>& parent : std::exchange(changedParents, {})) {
            // Cleared before the notice, so that a change of children made during it queues the
            // parent for another round.
            parent->childrenChanged = false;
            parent->Notify(&Component::OnChildrenChanged);
        }
    }
}

void Scene::WakeLater(Component& component, double time) {
    // The component's present sleep number goes along, since an entry is not taken out when its
    // component wakes early. WakeTheDue drops an entry whose number no longer matches.
    sleepers.push_back({time, &component, component.sleeps});
    std::push_heap(sleepers.begin(), sleepers.end());
}

void Scene::WakeTheDue() {
    const double now = App().Time().Scaled();
    while (!sleepers.empty() && sleepers.front().wakeAt <= now) {
        std::pop_heap(sleepers.begin(), sleepers.end());
        const Sleeper due = std::move(sleepers.back());
        // The entry is gone and the heap whole again before WakeUpdate runs.
        sleepers.pop_back();
        if (due.component && due.component->sleeps == due.sleep) {
            due.component->WakeUpdate();
        }
    }
}

void Scene::RunUpdates() {
    WakeTheDue();
    RunList(updating, &Component::updateListing, &Component::OnUpdate);
}

void Scene::RunLateUpdates() {
    RunList(lateUpdating, &Component::lateUpdateListing, &Component::OnLateUpdate);
}

void Scene::RunList(List<Ref<Component>>& list, Component::Listing Component::*listing, void (Component::*call)()) {
    // The count is taken once, so a component listed during the pass waits for the next one.
    // Entries are removed only after the loop, which keeps the indexes steady.
    for (int i = 0, count = list.Count(); i < count; ++i) {
        if (list[i]->running && (*list[i]).*listing == Component::Listing::In) {
            list[i]->Call(call);
        }
    }
    list.RemoveWhere([&](const Ref<Component>& component) {
        Component::Listing& state = (*component).*listing;
        // A component that has stopped running is marked Out as it goes, because Enlist adds only
        // what is Out.
        if ((state == Component::Listing::In && !component->running) || state == Component::Listing::Leaving) {
            state = Component::Listing::Out;
        }
        return state != Component::Listing::In;
    });
}

bool Scene::EndFrame() {
    DestroyDoomed();
    // The request is cleared before loading, so a Load called meanwhile is kept for the next
    // frame. Of several calls in one frame, the last name counts.
    if (const OptionalString sceneName = std::exchange(requestedScene, std::nullopt)) {
        LoadNow(*sceneName);
    }
    return backgroundLoad && AdvanceLoad();
}

template <class Notice>
void Scene::NotifyAll(Notice notice) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component->created && !component->dying) {
            Guarded(component.Get(), [&] { notice(*component); });
        }
    }
}

void Scene::NotifyPause(bool paused) {
    NotifyAll([&](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    NotifyAll([&](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnQuit(); });
}

void Scene::Load(std::string_view sceneName) {
    requestedScene = sceneName;
}

bool Scene::LoadNow(std::string_view sceneName) {
    const Ref<SceneObject> contents = TryRead(sceneName);
    if (contents) {
        Activate(std::string(sceneName), *contents);
    }
    return static_cast<bool>(contents);
}

Ref<SceneLoad> Scene::LoadInBackground(std::string_view sceneName) {
    // This takes the place of a load still under way, which then makes no further progress.
    return backgroundLoad = New<SceneLoad>(std::string(sceneName));
}

bool Scene::AdvanceLoad() {
    SceneLoad& load = *backgroundLoad;
    // The first call reads the whole file and also counts as the first frame. The second and third
    // only count, so the fourth is the earliest that can activate the scene.
    if (!load.contents) {
        load.contents = TryRead(load.name);
        load.failed = !load.contents;
    }
    if (load.failed) {
        backgroundLoad = nullptr;
    } else if (load.frames < SceneLoad::framesToLoad) {
        ++load.frames;
    } else if (load.activationAllowed) {
        backgroundLoad = nullptr;
        Activate(load.name, *std::exchange(load.contents, nullptr));
        load.done = true;
        return true;
    }
    return false;
}

void Scene::Activate(const std::string& sceneName, SceneObject& contents) {
    // Walks a copy, since DestroyNow unlinks each object from the root's own list.
    for (const Ref<SceneObject>& object : List(root->children)) {
        if (!object->kept) {
            object->DestroyNow();
        }
    }
    DestroyDoomed();
    name = sceneName;

    List<Ref<Component>> components;
    for (const Ref<SceneObject>& object : std::exchange(contents.children, {})) {
        // Link and the flags come first for all top objects, and CatchUp follows in a loop of its
        // own, so that a component already finds the whole new scene in place.
        object->Link(*root);
        object->UpdateActiveFlags(components);
    }
    for (const Ref<Component>& component : components) {
        component->CatchUp();
    }
    Guarded(nullptr, [&] { Loaded(name); });
}

void Scene::DestroyDoomed() {
    // Notices of destruction may doom more objects or components, so this goes on until both
    // queues stay empty.
    while (!doomedObjects.IsEmpty() || !doomedComponents.IsEmpty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            component->NotifyDestroy();
            if (component->node) {
                component->node->components.Remove(component);
            }
            component->Expire();
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            object->DestroyNow();
        }
    }
}

void Scene::DestroyEverything() {
    // Kept objects are the services, which the others may still call while they go.
    for (const bool keptOnes : {false, true}) {
        // The list is copied afresh in each round, so the second also takes objects that were
        // added during the first.
        for (const Ref<SceneObject>& object : List(root->children)) {
            if (keptOnes || !object->kept) {
                object->DestroyNow();
            }
        }
        DestroyDoomed();
    }
    root->DestroyNow();
    toStart.Clear();
    updating.Clear();
    lateUpdating.Clear();
}

} // namespace ostrel
