#pragma once

#include "engine/core/Application.h"
#include "engine/core/Dictionary.h"

namespace ostrel {

/// A class or an object on the Java side, reached by the names of its members. A missing one throws.
class JavaObject final : public Object {
public:
    using Arguments = List<Value>;
    using Method = Callback<Value(const Arguments&)>;

    Value Call(std::string_view method, const Arguments& arguments = {}) const;
    Ref<JavaObject> CallForObject(std::string_view method) const { return Call(method).As<Ref<JavaObject>>(); }

    Dictionary<std::string, Method> methods;
    Dictionary<std::string, Value> fields;
};

/// The way to a phone's Java classes. On the desktop they are the ones that LocalJavaClasses.cpp defines.
class JavaBridge : public Service<JavaBridge> {
public:
    /// The class whose static field "currentActivity" is the game's activity.
    static constexpr std::string_view PlayerClassName = "com.gameostrel.engine.Player";

    JavaBridge() { DefineLocalClasses(); }

    /// Throws when there is none.
    Ref<JavaObject> FindClass(std::string_view name) const;
    Ref<JavaObject> CurrentActivity() const;
    /// The local classes serve any thread as they are.
    void AttachCurrentThread() const {}

    /// How Java answers: in the next frame, `text` is written to the property `receiver` of each component that has
    /// it on the top object named `objectName`.
    static void SendToObject(std::string objectName, std::string receiver, std::string text);

    Dictionary<std::string, Ref<JavaObject>> classes;

private:
    void DefineLocalClasses();
};

} // namespace ostrel
