/*
 * Carries the tree's structure, activity and transforms. A change of parent goes through Link and
 * Unlink, which keep both sides in step, and RefreshActive then settles the activity flags of the
 * subtree before it tells the components. A move only marks the subtree, and ToWorld works out the
 * matrix when it is next asked for. Destroy queues an object for the end of the frame, while
 * DestroyNow takes its whole subtree down at once.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Reflect.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"

namespace ostrel {

OSTREL_REFLECT(SceneObject) {
    OSTREL_FIELDS(name, active, layer, position, rotation, scale);
    OSTREL_READ_WRITE(Name, Active, Position, LocalPosition, LocalRotation, LocalScale);
    type.LoadedBy([](std::string_view path) -> Ref<Object> { return ReadTemplateFile(path); });
}

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    const auto made = New<SceneObject>(std::move(name));
    // A null parent stands for the scene's root, so an object made without one joins the scene at
    // once.
    made->SetParent(parent, Keep::Local);
    return made;
}

// Makes the copies and records each pair of original and copy, but leaves the components' fields
// to Copy. The result has no parent and so stays inactive until it is given one.
Ref<SceneObject> SceneObject::CopyTree(CopyMap& copies) const {
    const auto copy = New<SceneObject>();
    StaticType().CopyFields(static_cast<const Object*>(this), copy.GetObject(), copies);
    copies.Add(this, copy.Get());
    for (const Ref<Component>& component : components) {
        const Ref<Object> componentCopy = component->GetType().Create();
        copy->Attach(Cast<Component>(componentCopy));
        copies.Add(component.Get(), componentCopy.Get());
    }
    for (const Ref<SceneObject>& child : children) {
        child->CopyTree(copies)->Link(*copy);
    }
    return copy;
}

Ref<SceneObject> SceneObject::Copy() const {
    CopyMap copies;
    const Ref<SceneObject> copy = CopyTree(copies);
    // Runs once all pairs are known, so that a reference to any part of the tree can be matched
    // with its copy. The objects' own fields were copied in CopyTree and are passed over.
    for (const auto& [from, to] : copies) {
        if (&from->GetType() != &StaticType()) {
            from->GetType().CopyFields(from, to, copies);
        }
    }
    copy->name += "(Clone)";
    return copy;
}

Ref<SceneObject> SceneObject::Instantiate(SceneObject* newParent) const {
    const Ref<SceneObject> copy = Copy();
    copy->SetParent(newParent, Keep::Local);
    return copy;
}

Ref<SceneObject> SceneObject::Instantiate(Vector3 worldPosition, SceneObject* newParent) const {
    const Ref<SceneObject> copy = Copy();
    // Set before the copy gets its parent, so that components activated by SetParent already find
    // it in place.
    copy->position = newParent ? newParent->ToLocal().Point(worldPosition) : worldPosition;
    copy->SetParent(newParent, Keep::Local);
    return copy;
}

void SceneObject::Destroy() {
    // Destroying an object twice does no harm, since DestroyNow returns at once for one that is
    // dying.
    Scene::Instance().doomedObjects.Add(this);
}

void SceneObject::DestroyAfter(float seconds) {
    RoutineScheduler::Instance().CallAfter(seconds, {this, &SceneObject::Destroy});
}

void SceneObject::DestroyNow() {
    if (dying) {
        return;
    }
    List<Ref<SceneObject>> tree;
    // The whole tree is marked before any component is told. SetParent ignores dying objects, so a
    // callback cannot move a part out of the tree halfway.
    Walk(Inactive::Include, [&](SceneObject& node) {
        node.dying = true;
        tree.Add(&node);
    });
    // A dying object counts as inactive, so this switches off the whole tree before the notices of
    // destruction go out.
    RefreshActive();
    for (const Ref<Component>& component : FindAllInChildren<Component>(Inactive::Include)) {
        component->NotifyDestroy();
    }

    // Unlinking, expiring and clearing wait until every component has been notified, so that each
    // can still reach its parent, children and neighbours.
    Unlink();
    for (const Ref<SceneObject>& node : tree) {
        for (const Ref<Component>& component : node->components) {
            component->Expire();
        }
        node->Expire();
        node->components.Clear();
        // The list of the tree still refers to every node, so clearing the children frees none
        // that is yet to be visited.
        node->children.Clear();
    }
}

void SceneObject::KeepAcrossScenes() {
    // Moved to the top first, because a change of scene looks for the kept flag only on the root's
    // direct children. What lies below a kept object stays with it.
    SetParent(nullptr);
    kept = true;
}

std::string SceneObject::FullPath() const {
    const Ref<SceneObject> above = Parent();
    return above ? above->FullPath() + '/' + name : name;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) != value) {
        RefreshActive();
    }
}

void SceneObject::RefreshActive() {
    // All flags first, so that each component already finds the others when it is told.
    List<Ref<Component>> affected;
    UpdateActiveFlags(affected);
    for (const Ref<Component>& component : affected) {
        component->CatchUp();
    }
}

void SceneObject::UpdateActiveFlags(List<Ref<Component>>& affected) {
    // Active itself, not dying, and below an active parent; the scene's root needs no parent.
    const bool wanted = active && !dying && (isSceneRoot || (parent && parent->activeInHierarchy));
    // When this flag stays the same, so do those below, which depend on it, and the walk can end
    // here.
    if (std::exchange(activeInHierarchy, wanted) == wanted) {
        return;
    }
    if (wanted) {
        ++activationCount;
    }
    for (const Ref<Component>& component : components) {
        // Only a component that has hosted a routine is reported, so other deactivations do not
        // make the scheduler check its hosts.
        if (!wanted && component->hostsRoutines) {
            RoutineScheduler::NoteHostLoss();
        }
        affected.Add(component);
    }
    for (const Ref<SceneObject>& child : children) {
        child->UpdateActiveFlags(affected);
    }
}

Ref<SceneObject> SceneObject::Parent() const {
    // Hides the scene's root, so a top object appears to have no parent.
    return parent && !parent->isSceneRoot ? parent : nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    SceneObject& target = newParent ? *newParent : Scene::Instance().Root();
    if (parent == &target || dying) {
        return;
    }
    // IsWithin counts the object itself, so this refuses the object as its own parent as well as
    // any of its descendants.
    if (target.IsWithin(*this)) {
        throw ArgumentError(Format("{0} cannot be put below itself", *this));
    }
    if (target.dying) {
        // It would miss the destruction that is under way, so it gets one of its own.
        return Destroy();
    }

    if (keep == Keep::World) {
        // A world scale of 2 below a parent of scale 4 becomes 0.5. Below a scale of 0 no value
        // would fit, so the world scale is taken as it is instead of dividing by zero.
        const auto relative = [](float world, float outer) { return outer == 0 ? world : world / outer; };
        scale = {relative(Scale().x, target.Scale().x), relative(Scale().y, target.Scale().y)};
        rotation = Rotation() - target.Rotation();
        position = target.ToLocal().Point(Position());
    }
    // The old parent's list may hold the last reference, and Unlink removes it; this one keeps the
    // object alive until it is linked again.
    const Ref<SceneObject> self = this;
    Unlink();
    Link(target);
    RefreshActive();
}

// Leaves the activity flags alone, so a caller that links into the live tree must update them
// afterwards, as SetParent and Scene::Activate do.
void SceneObject::Link(SceneObject& newParent) {
    ++Scene::Instance().relinks;
    parent = &newParent;
    newParent.children.Add(this);
    newParent.MarkChildrenChanged();
    MarkMoved();
}

void SceneObject::Unlink() {
    if (parent) {
        ++Scene::Instance().relinks;
        parent->children.Remove(this);
        parent->MarkChildrenChanged();
        parent = nullptr;
    }
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::string_view step = path.substr(0, path.find('/'));
    Ref<SceneObject> next;
    if (step == ".") {
        next = const_cast<SceneObject*>(this);
    } else if (step == "..") {
        // Uses the field and not Parent(), so from a top object ".." reaches the hidden root, and
        // "../Lamp" finds a top-level neighbour.
        next = parent;
    } else {
        next = children.FirstWhere([&](const Ref<SceneObject>& child) { return child->name == step; });
    }
    // For "../Lamp/Bulb" this goes on from the parent with "Lamp/Bulb". A missing step gives null,
    // and of children with the same name only the first is followed.
    return next && step.size() < path.size() ? next->FindChild(path.substr(step.size() + 1)) : next;
}

int SceneObject::SiblingIndex() const {
    return parent ? parent->children.IndexOf(this) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) {
        return;
    }
    List<Ref<SceneObject>>& siblings = parent->children;
    const int from = SiblingIndex();
    const int to = Clamp(index, 0, siblings.Count() - 1);
    if (from != to) {
        // The target is the index after the move: with A, B, C, D, moving A to 2 takes it out
        // first and gives B, C, A, D.
        siblings.Insert(to, siblings.TakeAt(from));
        parent->MarkChildrenChanged();
    }
}

void SceneObject::MarkChildrenChanged() {
    // The flag puts a parent in the queue once, however many changes follow, until RunStarts
    // clears it. Inactive parents are not queued.
    if (activeInHierarchy && !std::exchange(childrenChanged, true)) {
        Scene::Instance().changedParents.Add(this);
    }
}

// An animation or a follower often sets what is already there; that moves nothing, so nothing is told. The test is
// exact, unlike the vectors' own.

void SceneObject::SetLocalPosition(Vector3 value) {
    if (value.x == position.x && value.y == position.y && value.z == position.z) {
        return;
    }
    position = value;
    MarkMoved();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (degrees == rotation) {
        return;
    }
    rotation = degrees;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vector2 value) {
    if (value.x == scale.x && value.y == scale.y) {
        return;
    }
    scale = value;
    MarkMoved();
}

void SceneObject::SetPosition(Vector3 world) {
    SetLocalPosition(parent ? parent->ToLocal().Point(world) : world);
}

float SceneObject::Rotation() const {
    return parent ? parent->Rotation() + rotation : rotation;
}

Vector2 SceneObject::Scale() const {
    return parent ? parent->Scale() * scale : scale;
}

void SceneObject::SetLayer(int value) {
    if (std::exchange(layer, value) == value) {
        return;
    }
    for (const Ref<Component>& component : components) {
        if (component->running) {
            component->OnLayerChanged();
        }
    }
}

void SceneObject::MarkMoved() {
    // Whatever lies below a marked object is marked already.
    if (std::exchange(moved, true)) {
        return;
    }
    for (const Ref<Component>& component : components) {
        if (component->running) {
            component->OnMoved();
        }
    }
    for (const Ref<SceneObject>& child : children) {
        child->MarkMoved();
    }
}

const Affine& SceneObject::ToWorld() const {
    // The recursion clears the marks of all ancestors too. An unmarked object thus has no marked
    // one above it, which is what lets MarkMoved stop early.
    if (std::exchange(moved, false)) {
        const Affine local = Affine::Of(position, rotation, scale);
        toWorld = parent ? parent->ToWorld() * local : local;
    }
    return toWorld;
}

void SceneObject::Attach(const Ref<Component>& component) {
    // The component gets its object and its place in the list before CatchUp, which may already
    // call into it.
    component->node = this;
    components.Add(component);
    component->CatchUp();
}

void SceneObject::Notify(void (Component::*notice)()) {
    // Count and activity are read anew each time, as a notice may add or remove components, or
    // deactivate the object, which ends the round.
    for (int i = 0; i < components.Count() && activeInHierarchy; ++i) {
        if (components[i]->created) {
            components[i]->Call(notice);
        }
    }
}

} // namespace ostrel
