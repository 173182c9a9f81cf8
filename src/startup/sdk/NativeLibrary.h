#pragma once

#include "engine/core/Application.h"
#include "engine/core/Dictionary.h"

#include <any>

namespace ostrel {

constexpr std::string_view VORLANSDK_DLL_NAME = "VorlanSDK";

/// The entry points of the publisher's library, by name. On the desktop they are those of `LocalVorlanSDK`.
class NativeLibrary : public Service<NativeLibrary> {
public:
    using LogReceiver = void (*)(int32_t level, const char* text);
    using AnalyticsReceiver = void (*)(const char* serviceName, const char* eventName, const char* json);

    NativeLibrary();

    /// Throws when there is no such entry point, or it takes other arguments.
    template <class Result = void, class... Args>
    Result Call(std::string_view name, Args... args) const {
        return std::any_cast<Result (*)(Args...)>(EntryPoint(name))(args...);
    }

    template <class Result, class... Args>
    void Export(std::string_view name, Result (*function)(Args...)) {
        entryPoints.Set(name, function);
    }
    /// From now on it behaves as a library that is not installed.
    void Unload() { entryPoints.Clear(); }

private:
    const std::any& EntryPoint(std::string_view name) const;

    Dictionary<std::string, std::any> entryPoints;
};

} // namespace ostrel
