/*
 * Switching a group on or off reports the change to the render queue, then invalidates the
 * renderers on and below its object, as a new order does, since their place hangs on the group.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/Reflect.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(SortingGroup) {}

void SortingGroup::OnEnable() {
    RenderQueue::Instance().NoteGroupsChanged();
    OnOrderChanged();
}

void SortingGroup::OnDisable() {
    RenderQueue::Instance().NoteGroupsChanged();
    OnOrderChanged();
}

void SortingGroup::OnOrderChanged() {
    for (const Ref<Renderer>& member : Node().FindAllInChildren<Renderer>()) {
        member->Invalidate();
    }
}

} // namespace ostrel
