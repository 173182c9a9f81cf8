#include "engine/render/RenderQueue.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

namespace {

void AddGroupKeys(const SceneObject& node, std::vector<SortKey>& path) {
    if (const Ref<SceneObject> parent = node.Parent()) {
        AddGroupKeys(*parent, path);
    }
    for (const Ref<Component>& component : node.Components()) {
        if (&component->GetType() == &SortingGroup::StaticType() && component->IsRunning()) {
            path.push_back(static_cast<const SortingGroup&>(*component).Key());
        }
    }
}

} // namespace

void RenderQueue::Add(Renderer& renderer) {
    renderer.slot = static_cast<int>(renderers.size());
    renderers.emplace_back(&renderer);
    bounds.emplace_back();
    outermost.emplace_back();
}

void RenderQueue::Remove(Renderer& renderer) {
    const int slot = renderer.slot;
    if (slot < 0) {
        return;
    }
    renderers.back()->slot = slot;
    renderer.slot = -1;
    std::swap(renderers[slot], renderers.back());
    bounds[slot] = bounds.back();
    outermost[slot] = outermost.back();
    renderers.pop_back();
    bounds.pop_back();
    outermost.pop_back();
}

void RenderQueue::NoteStale(Renderer& renderer) {
    // A run that never draws would otherwise remember every renderer that there ever was.
    if (stale.size() == stale.capacity()) {
        std::erase(stale, nullptr);
        stale.reserve(2 * stale.size());
    }
    stale.emplace_back(&renderer);
}

void RenderQueue::Refresh(Renderer& renderer) {
    renderer.stale = false;
    if (renderer.slot < 0) {
        return;
    }
    renderer.sortPath.clear();
    AddGroupKeys(renderer.Node(), renderer.sortPath);
    renderer.sortPath.push_back(renderer.Key());
    bounds[renderer.slot] = renderer.Bounds();
    outermost[renderer.slot] = renderer.sortPath.front();
}

void RenderQueue::FindSeen(const Camera& camera) {
    const Rect view = camera.View();
    visible.assign(bounds.size(), false);
    for (int slot = 0; slot < std::ssize(bounds); ++slot) {
        visible[slot] = bounds[slot].Overlaps(view) && camera.Sees(renderers[slot]->Node().Layer());
    }
    // The order of the last frame first, then what has come into view. The order rarely changes between frames, so
    // most frames need no sort.
    std::vector<int>& order = LastOrderOf(camera);
    seen.clear();
    for (const int slot : order) {
        if (slot < std::ssize(visible) && visible[slot]) {
            visible[slot] = false;
            seen.push_back({outermost[slot], slot});
        }
    }
    for (int slot = 0; slot < std::ssize(visible); ++slot) {
        if (visible[slot]) {
            seen.push_back({outermost[slot], slot});
        }
    }
    // Every two renderers differ in their keys, so the order that results does not depend on the one before.
    // A merge sort, since it stays in bounds even if a depth is not a number.
    const auto before = [&](const Seen& a, const Seen& b) {
        const bool sameGroup = a.outermost.serial == b.outermost.serial;
        return sameGroup ? renderers[a.slot]->sortPath < renderers[b.slot]->sortPath : a.outermost < b.outermost;
    };
    if (!std::is_sorted(seen.begin(), seen.end(), before)) {
        std::stable_sort(seen.begin(), seen.end(), before);
    }
    order.clear();
    for (const Seen& entry : seen) {
        order.push_back(entry.slot);
    }
}

std::vector<int>& RenderQueue::LastOrderOf(const Camera& camera) {
    std::erase_if(lastOrders, [](const LastOrder& entry) { return !entry.camera; });
    for (LastOrder& entry : lastOrders) {
        if (entry.camera.Get() == &camera) {
            return entry.slots;
        }
    }
    return lastOrders.emplace_back(LastOrder{&camera, {}}).slots;
}

void RenderQueue::Collect(const Camera& camera, DrawList& list) {
    for (const Weak<Renderer>& renderer : std::exchange(stale, {})) {
        if (renderer) {
            Guarded(renderer.Get(), [&] { Refresh(*renderer); });
        }
    }
    FindSeen(camera);

    list.Begin(camera.View());
    for (const Seen& entry : seen) {
        Renderer& renderer = *renderers.at(entry.slot);
        list.Reset(renderer.Node().ToWorld(), renderer.material.Get());
        Guarded(&renderer, [&] { renderer.Draw(list); });
    }
}

} // namespace ostrel
