// What the desktop offers in the place of a phone's Java classes.

#include "engine/platform/Clipboard.h"
#include "framework/utility/JsonExtension.h"
#include "startup/platform/AndroidUtility.h"
#include "startup/platform/JavaBridge.h"
#include "startup/sdk/NativeBindings.h"

namespace ostrel {

namespace {

using Arguments = JavaObject::Arguments;

constexpr std::string_view channelID = "desktop";

/// A method that answers nothing.
template <class Body>
JavaObject::Method Procedure(Body body) {
    // The body is captured by value, as the method is kept in an object's dictionary long after
    // this call. The empty Value takes the place of a Java void.
    return [body](const Arguments& arguments) {
        body(arguments);
        return Value();
    };
}

Ref<JavaObject> ObjectWith(Dictionary<std::string, JavaObject::Method> methods) {
    const Ref<JavaObject> object = New<JavaObject>();
    object->methods = std::move(methods);
    return object;
}

/// A class whose static method `accessor` gives its one instance.
Ref<JavaObject> SingletonClass(const std::string& accessor, const Ref<JavaObject>& instance) {
    // The lambda holds a reference to the instance, which therefore lives as long as the class and
    // is the same at each call.
    return ObjectWith({{accessor, [instance](const Arguments&) { return Value(instance); }}});
}

Ref<JavaObject> PlayerClass() {
    // The main thread is the desktop's interface thread.
    const auto runNow = Procedure([](const Arguments& arguments) { arguments[0].As<Action>()(); });
    const Ref<JavaObject> player = New<JavaObject>();
    // JavaBridge::CurrentActivity looks for exactly this field name, and SendToJava for this
    // method name.
    player->fields.Add("currentActivity", ObjectWith({{"runOnUiThread", runNow}}));
    return player;
}

// The names must agree with AndroidUtility, which passes the same object name to InstanceOrNew,
// exposes NotifyCallback as a property and has a handler for OnGetClipboard. With "abc" on the
// clipboard, the message has that method and "abc" as its args. The text is read now but delivered
// in the next frame.
void AnswerWithClipboard(const Arguments&) {
    const JavaMessage answer{"OnGetClipboard", Clipboard::Text()};
    JavaBridge::SendToObject("AndroidUtility", "NotifyCallback", JsonExtension::ToJson(answer));
}

// AndroidUtility sends SetClipboard a label and then the text, so the text is arguments[1] and the
// label goes unused here.
Ref<JavaObject> UtilityObject() {
    return ObjectWith({
        {"SetClipboard", Procedure([](const Arguments& arguments) { Clipboard::SetText(arguments[1].ToString()); })},
        {"GetClipboard", Procedure(AnswerWithClipboard)},
        {"GetChannelID", [](const Arguments&) { return Value(channelID); }},
    });
}

// Both methods sit on the class itself, with no accessor for an instance, and call the native
// function before they return.
Ref<JavaObject> CrashReportClass() {
    return ObjectWith({
        {"MainThreadThrowable", Procedure([](const Arguments&) { libNativeVorlanSDK::MainThreadThrowable(); })},
        {"threadThrowable", Procedure([](const Arguments&) { libNativeVorlanSDK::ThreadThrowable(); })},
    });
}

} // namespace

// Runs from the constructor of JavaBridge, so the classes are there before any lookup. Class and
// method names must match what callers ask for to the letter, case included (GetInstance for one
// class, getInstance for others), or the lookup throws.
void JavaBridge::DefineLocalClasses() {
    const JavaObject::Method nothingToDo = Procedure([](const Arguments&) {});
    classes.Add(PlayerClassName, PlayerClass());
    classes.Add(AndroidUtility::JavaClassName, SingletonClass("GetInstance", UtilityObject()));
    classes.Add("com.vorlan.sdk.vorlansdk.VorlanSDKManager",
                SingletonClass("getInstance", ObjectWith({{"SetMainThreadLooper", nothingToDo}})));
    classes.Add("com.vorlan.sdk.tools.ActivityUtil",
                SingletonClass("getInstance", ObjectWith({{"setCurrentActivity", nothingToDo}})));
    classes.Add("com.vorlan.sdk.crashreport.CrashReportManager", CrashReportClass());
}

} // namespace ostrel
