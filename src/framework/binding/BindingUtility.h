#pragma once

#include "engine/core/Value.h"
#include "framework/binding/IDataContext.h"

namespace ostrel {

class SceneObject;

/// A component that animates the appearing and disappearing of its object, and so switches it itself.
class IActive {
public:
    virtual ~IActive() = default;

    virtual void SetObjectActive(bool active) = 0;
};

/// Walks dotted property paths, and finds the data context of a view.
namespace BindingUtility {

constexpr char PathSeperatorChar = '.';

/// Throws `ArgumentError` when the object or the path, which the caller knows as `pathName`, is missing.
void RequireArguments(const Object* obj, std::string_view path, std::string_view pathName);

/// The last segment. In a dotted path it must have at least two characters.
std::string_view GetPropertyName(std::string_view path);
/// The object that owns the last segment; null when something on the way is.
Ref<Object> GetBindingObject(Object* obj, std::string_view path);
/// Of an undotted name. An unknown one is logged and gives none.
Value GetPropertyValue(Object* obj, std::string_view propertyName);
/// These two throw for an unknown name. A null on the way gives none, or false.
Value GetNestedPropertyValue(Object* obj, std::string_view path);
bool SetNestedPropertyValue(Object* obj, std::string_view path, const Value& value);

/// Whether a notification comes from the object that is watched; warns when it does not.
bool CheckSender(const Object& sender, const Object* expected);

/// On the object itself or the nearest one above it.
Ref<IDataContext> FindDataContext(const SceneObject& node);
/// Looks the context up afresh, stores it in `dataContext` and hands it the bindings.
void AddBinding(const List<Ref<IBinding>>& bindings, const SceneObject& node, Weak<IDataContext>& dataContext);
void RemoveBinding(const List<Ref<IBinding>>& bindings, const Weak<IDataContext>& dataContext);

/// Through the object's `IActive` component, where it has one.
void SetObjectActive(SceneObject& sceneObject, bool value);

} // namespace BindingUtility

} // namespace ostrel
