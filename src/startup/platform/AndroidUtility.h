#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/SceneSingleton.h"
#include "startup/platform/JavaBridge.h"
#include "startup/platform/SystemUtility.h"

namespace ostrel {

/// An answer from the Java side.
struct JavaMessage {
    std::string method;
    std::string args;

    OSTREL_STRUCT(method, args)
};

/// Reaches the device's services through our own Java class.
class AndroidUtility final : public Component, public SceneSingleton<AndroidUtility>, public ISystemUtility {
    OSTREL_OBJECT(AndroidUtility, Component)
public:
    static constexpr std::string_view JavaClassName = "com.gameostrel.minigame.common.AndroidUtility";

    static Ref<AndroidUtility> Instance() { return InstanceOrNew("AndroidUtility"); }

    void SetClipboard(const std::string& text) override;
    /// Of several callers that wait, only the last is answered.
    void GetClipboard(TextCallback callback) override;
    std::string GetChannelID() override { return javaObject->Call("GetChannelID").ToString(); }

    /// A failure is logged.
    void SendToJava(const std::string& methodName, bool onUiThread, const JavaObject::Arguments& args = {});
    /// Takes a `JavaMessage` as JSON.
    void NotifyCallback(const std::string& json);

private:
    void OnCreate() override;
    void OnGetClipboard(const std::string& text) { std::exchange(getClipboardCallback, nullptr)(text); }

    Ref<JavaObject> javaObject;
    Ref<JavaObject> mainActivity;
    bool enableDebug = true;
    TextCallback getClipboardCallback;
    Dictionary<std::string, TextCallback> messageHandlers;
};

} // namespace ostrel
