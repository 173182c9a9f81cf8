/*
 * Resolves dotted property paths through reflection, and links a view's bindings to its data
 * context. `PathWalk` does the shared work for nested paths: it stops at the object that owns the
 * last segment, and its callers return that object or read or write its property. An unknown name
 * on the way throws, while a null object on the way is carried along as a null owner.
 */
#include "framework/binding/BindingUtility.h"

#include "engine/core/Log.h"
#include "engine/core/reflection/Type.h"
#include "engine/scene/SceneObject.h"

namespace ostrel::BindingUtility {

namespace {

constexpr std::string_view propertyNotFound = "Failed to find property {0} in {1}";

/// Follows a path up to its last segment, by declared types.
class PathWalk {
public:
    PathWalk(Object* root, std::string_view path) : owner(root), root(root), path(path), rest(path) {
        RequireArguments(root, path, "path");
        type = &root->GetType();
        // For "hero.stats.level" the loop reads "hero", then "stats", and leaves "level" in
        // `rest`. An undotted path skips it, so the root itself is the owner.
        for (size_t dot; (dot = rest.find(PathSeperatorChar)) != rest.npos; rest.remove_prefix(dot + 1)) {
            const Property& property = Find(rest.substr(0, dot));
            // A null owner stays null, yet the later names are still looked up.
            owner = owner ? property.Get(*owner).GetObject() : nullptr;
            if (property.type.objectType) {
                type = &property.type.objectType();
            } else {
                // An interface has no table, so the object's own must do.
                type = owner ? &owner->GetType() : &Object::StaticType();
            }
        }
    }

    // Looked up only on request, so `GetBindingObject` does not test the last name; `Binding` does
    // that itself.
    const Property& LastProperty() const { return Find(rest); }

    Ref<Object> owner;

private:
    const Property& Find(std::string_view name) const {
        const Property* property = type->FindProperty(name);
        if (!property) {
            throw ArgumentError(Format(propertyNotFound, path, root));
        }
        return *property;
    }

    Ref<Object> root;
    // Views into the caller's string, which must outlive the walk.
    std::string_view path;
    std::string_view rest;
    const Type* type = nullptr;
};

} // namespace

void RequireArguments(const Object* obj, std::string_view path, std::string_view pathName) {
    if (!obj) {
        throw ArgumentError("obj is null");
    }
    if (path.empty()) {
        throw ArgumentError(Format("{0} is null", pathName));
    }
}

std::string_view GetPropertyName(std::string_view path) {
    if (path.empty()) {
        throw ArgumentError("path is null");
    }
    // Without a dot `rfind` gives npos, and adding 1 wraps to 0, so the whole path is the name.
    // "x" passes, but "hero.x" and "hero." throw.
    const std::string_view name = path.substr(path.rfind(PathSeperatorChar) + 1);
    if (name.size() < 2 && name.size() < path.size()) {
        throw ArgumentError(Format("Invalid path {0}", path));
    }
    return name;
}

Ref<Object> GetBindingObject(Object* obj, std::string_view path) {
    return PathWalk(obj, path).owner;
}

Value GetPropertyValue(Object* obj, std::string_view propertyName) {
    RequireArguments(obj, propertyName, "propertyName");
    if (const Property* property = obj->GetType().FindProperty(propertyName)) {
        return property->Get(*obj);
    }
    Log::Error(propertyNotFound, propertyName, obj->GetType().Name());
    return {};
}

Value GetNestedPropertyValue(Object* obj, std::string_view path) {
    const PathWalk walk(obj, path);
    // Resolved before the owner is tested, so a wrong last name throws even where the owner is
    // null.
    const Property& property = walk.LastProperty();
    return walk.owner ? property.Get(*walk.owner) : Value();
}

bool SetNestedPropertyValue(Object* obj, std::string_view path, const Value& value) {
    const PathWalk walk(obj, path);
    const Property& property = walk.LastProperty();
    if (walk.owner) {
        property.Set(*walk.owner, value);
    }
    return static_cast<bool>(walk.owner);
}

bool CheckSender(const Object& sender, const Object* expected) {
    // Records notify a snapshot of their handlers, so one that has just been unbound may still be called.
    if (expected && &sender != expected) {
        Log::Warning("Invalid sender {0}:{1}", sender, sender.HashCode());
    }
    // With nothing expected, as after `Unbind` has cleared the source, the answer is false without
    // a warning.
    return &sender == expected;
}

Ref<IDataContext> FindDataContext(const SceneObject& node) {
    return node.FindInParents<IDataContext>();
}

void AddBinding(const List<Ref<IBinding>>& bindings, const SceneObject& node, Weak<IDataContext>& dataContext) {
    dataContext = FindDataContext(node);
    if (!dataContext) {
        return Log::ErrorAt(&node, "Failed to find DataContext");
    }
    for (const Ref<IBinding>& binding : bindings) {
        dataContext->AddBinding(binding);
    }
}

void RemoveBinding(const List<Ref<IBinding>>& bindings, const Weak<IDataContext>& dataContext) {
    for (const Ref<IBinding>& binding : bindings) {
        // The context may be destroyed before its binders, and then there is nothing left to take
        // them from.
        if (dataContext) {
            dataContext->RemoveBinding(binding);
        }
    }
}

void SetObjectActive(SceneObject& sceneObject, bool value) {
    // An object already in the wanted state is left alone, so its `IActive` component is not
    // called.
    if (sceneObject.Active() == value) {
        return;
    }
    if (const Ref<IActive> animated = sceneObject.Find<IActive>()) {
        animated->SetObjectActive(value);
    } else {
        sceneObject.SetActive(value);
    }
}

} // namespace ostrel::BindingUtility
