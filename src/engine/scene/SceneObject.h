#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Dictionary.h"
#include "engine/core/reflection/Type.h"
#include "engine/scene/Component.h"

#include <stdexcept>

namespace ostrel {

/// Whether the class declares `OSTREL_OBJECT` itself, rather than inheriting a base's.
template <class T>
concept HasOwnTypeTable = std::derived_from<T, Component> && std::same_as<typename T::Self, std::remove_const_t<T>>;

/// Which placement stays as it is when an object gets another parent.
enum class Keep { Local, World };

/// Whether a search looks into objects that are switched off.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a placement, components and children. A template is a tree of them that stands
/// outside the scene and is never active.
class SceneObject final : public Object {
    OSTREL_OBJECT(SceneObject, Object)
public:
    /// Outside the scene; see `Create`.
    explicit SceneObject(std::string name = {}) : name(std::move(name)) {}

    /// An empty object in the scene.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);

    /// A deep copy in the scene, with references inside the tree remapped and "(Clone)" after its name.
    /// If it is active, its components are created before this returns.
    Ref<SceneObject> Instantiate(SceneObject* parent = nullptr) const;
    Ref<SceneObject> Instantiate(Vector3 worldPosition, SceneObject* parent = nullptr) const;

    /// With its children, at the end of the frame. Harmless twice.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();
    /// Spares it when another scene is loaded. It moves to the top of the scene.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top down, joined by "/".
    std::string FullPath() const;
    std::string ToString() const override { return FullPath(); }

    /// 0 to 31; cameras and hit testers choose by it.
    int Layer() const { return layer; }
    void SetLayer(int value);

    /// Its own flag.
    bool Active() const { return active; }
    void SetActive(bool value);
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// How often it has become active in the hierarchy.
    int ActivationCount() const { return activationCount; }

    /// Null at the top of the scene.
    Ref<SceneObject> Parent() const;
    void SetParent(SceneObject* newParent, Keep keep = Keep::World);
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    const List<Ref<SceneObject>>& Children() const { return children; }
    /// By a path of names such as "Frame/Title"; "." and ".." mean what they do for files.
    Ref<SceneObject> FindChild(std::string_view path) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void MoveToLastSibling() { SetSiblingIndex(INT32_MAX); }

    Vector3 LocalPosition() const { return position; }
    void SetLocalPosition(Vector3 value);
    /// In degrees, anticlockwise.
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    Vector2 LocalScale() const { return scale; }
    void SetLocalScale(Vector2 value);

    Vector3 Position() const { return ToWorld().origin; }
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float degrees) { SetLocalRotation(rotation + degrees - Rotation()); }
    Vector2 Scale() const;
    const Affine& ToWorld() const;
    Affine ToLocal() const { return ToWorld().Inverse(); }

    /// On an active object the component is created before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        Ref<T> component = New<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    void Attach(const Ref<Component>& component);
    const List<Ref<Component>>& Components() const { return components; }

    /// The first component of a class or interface on this object, or null.
    template <class T>
    Ref<T> Find() const {
        for (const Ref<Component>& component : components) {
            if (T* found = As<T>(component.Get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    Ref<T> FindOrAdd() {
        const Ref<T> found = Find<T>();
        return found ? found : Add<T>();
    }
    /// On this object, then upward.
    template <class T>
    Ref<T> FindInParents() const {
        const Ref<T> found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }
    /// On this object, then downward, depth first.
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = Find<T>();
        for (int i = 0; !found && i < children.Count(); ++i) {
            if (children[i]->IsSearched(inactive)) {
                found = children[i]->FindInChildren<T>(inactive);
            }
        }
        return found;
    }
    template <class T>
    List<Ref<T>> FindAll() const {
        List<Ref<T>> found;
        AddOwn(found);
        return found;
    }
    template <class T>
    List<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        List<Ref<T>> found;
        Walk(inactive, [&](const SceneObject& node) { node.AddOwn(found); });
        return found;
    }

    /// Visits this object and those below it, parents first. `visit` must not change the tree.
    template <class Visit>
    void Walk(Inactive inactive, Visit&& visit) const {
        visit(const_cast<SceneObject&>(*this));
        for (const Ref<SceneObject>& child : children) {
            if (child->IsSearched(inactive)) {
                child->Walk(inactive, visit);
            }
        }
    }

    /// Calls `OnSizeChanged` on its components.
    void NotifySizeChanged() { Notify(&Component::OnSizeChanged); }

    /// The component as a `T`, or null. A class with a type table of its own is found through the tables, which
    /// costs a few comparisons where the language's cast compares names; an interface takes that cast.
    template <class T>
    static T* As(Component* component) {
        if constexpr (HasOwnTypeTable<T>) {
            T* found = component->GetType().IsA(T::StaticType()) ? static_cast<T*>(component) : nullptr;
#ifndef NDEBUG
            if (found != dynamic_cast<T*>(component)) {
                throw std::logic_error(std::string(component->GetType().Name()) + " does not name its base class");
            }
#endif
            return found;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

private:
    friend class Scene;

    bool IsSearched(Inactive inactive) const {
        return active || inactive == Inactive::Include;
    }

    template <class T>
    void AddOwn(List<Ref<T>>& found) const {
        for (const Ref<Component>& component : components) {
            if (T* match = As<T>(component.Get())) {
                found.Add(match);
            }
        }
    }

    Ref<SceneObject> CopyTree(Dictionary<const Object*, Object*>& copies) const;
    Ref<SceneObject> Copy() const;
    void Link(SceneObject& newParent);
    void Unlink();
    void MarkMoved();
    void MarkChildrenChanged();
    void Notify(void (Component::*notice)());
    void RefreshActive();
    void UpdateActiveFlags(List<Ref<Component>>& affected);

    std::string name;
    Weak<SceneObject> parent;
    List<Ref<SceneObject>> children;
    List<Ref<Component>> components;

    Vector3 position;
    float rotation = 0;
    Vector2 scale{1, 1};
    mutable Affine toWorld;
    mutable bool moved = true;

    int layer = 0;
    int activationCount = 0;
    bool active = true;
    bool activeInHierarchy = false;
    bool isSceneRoot = false;
    bool kept = false;
    bool childrenChanged = false;
    bool dying = false;
};

} // namespace ostrel
