/*
 * Carries calls to a Java object and brings its answers back. SendToJava calls a method by name,
 * on the activity's interface thread where asked; an answer comes as JSON to NotifyCallback, which
 * picks the handler by the message's method name. So GetClipboard only stores its callback, and
 * OnGetClipboard later hands it the text.
 */
#include "startup/platform/AndroidUtility.h"

#include "framework/utility/JsonExtension.h"

namespace ostrel {

namespace {

constexpr std::string_view clipLabel = "Ostrel";

} // namespace

OSTREL_REFLECT(AndroidUtility) {
    OSTREL_FIELDS(enableDebug);
    // Java answers by writing to this property, so its name must match the receiver that the
    // sender gives.
    type.WriteOnlyProperty("NotifyCallback", &Self::NotifyCallback);
}

void AndroidUtility::OnCreate() {
    if (enableDebug) {
        Log::Info("Created AndroidUtility");
    }
    const JavaBridge& java = JavaBridge::Instance();
    java.AttachCurrentThread();
    javaObject = java.FindClass(JavaClassName)->CallForObject("GetInstance");
    mainActivity = java.CurrentActivity();
    messageHandlers.Add("OnGetClipboard", {this, &AndroidUtility::OnGetClipboard});
    Node().KeepAcrossScenes();
}

void AndroidUtility::SetClipboard(const std::string& text) {
    SendToJava("SetClipboard", true, {clipLabel, text});
}

void AndroidUtility::GetClipboard(TextCallback callback) {
    // Stored before the request goes out, so that the answer finds it however soon it comes.
    getClipboardCallback = std::move(callback);
    SendToJava("GetClipboard", true);
}

void AndroidUtility::SendToJava(const std::string& methodName, bool onUiThread, const JavaObject::Arguments& args) {
    // The name and arguments are captured by value, since the interface thread may run the task
    // after this method has returned.
    const Action task(this, [this, methodName, args] { javaObject->Call(methodName, args); });
    Guarded(this, [&] {
        if (onUiThread) {
            mainActivity->Call("runOnUiThread", {Box(task)});
        } else {
            task();
        }
    });
}

void AndroidUtility::NotifyCallback(const std::string& json) {
    const auto message = JsonExtension::FromJson<JavaMessage>(json);
    if (const TextCallback handler = messageHandlers.Get(message.method)) {
        handler(message.args);
    } else if (enableDebug) {
        Log::Warning("Unhandled message, method={0}, args={1}", message.method, message.args);
    }
}

} // namespace ostrel
