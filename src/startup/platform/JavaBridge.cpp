/*
 * Finds Java classes and methods by name in dictionaries, and throws for an unknown name. Answers
 * go the other way: SendToObject starts a routine that waits a frame, finds the scene object and
 * writes the text to a property of its components.
 */
#include "startup/platform/JavaBridge.h"

#include "engine/core/Reflect.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace ostrel {

namespace {

// The strings are taken by value because the coroutine still uses them after its starter has
// returned.
Routine Deliver(std::string objectName, std::string receiver, std::string text) {
    co_await NextFrame();
    // Looked up only after the wait; if the object is not there by then, the text is dropped
    // silently.
    if (const Ref<SceneObject> target = Scene::Instance().Root().FindChild(objectName)) {
        // Walks a copy of the list, so a setter that adds or removes components does not upset the
        // loop.
        for (const Ref<Component>& component : List(target->Components())) {
            if (const Property* property = component->GetType().FindProperty(receiver)) {
                property->Set(*component, text);
            }
        }
    }
}

} // namespace

Value JavaObject::Call(std::string_view method, const Arguments& arguments) const {
    const Method* found = methods.Find(method);
    if (!found) {
        throw InvalidOperationError(Format("No Java method {0}", method));
    }
    return (*found)(arguments);
}

Ref<JavaObject> JavaBridge::FindClass(std::string_view name) const {
    const Ref<JavaObject> found = classes.Get(name);
    if (!found) {
        throw InvalidOperationError(Format("No Java class {0}", name));
    }
    return found;
}

Ref<JavaObject> JavaBridge::CurrentActivity() const {
    return FindClass(PlayerClassName)->fields.At("currentActivity").As<Ref<JavaObject>>();
}

void JavaBridge::SendToObject(std::string objectName, std::string receiver, std::string text) {
    RoutineScheduler::Instance().Start(nullptr, nullptr,
                                       Deliver(std::move(objectName), std::move(receiver), std::move(text)));
}

} // namespace ostrel
