#pragma once

#include "engine/core/Application.h"
#include "framework/logging/ILogger.h"

namespace ostrel {

/// The logger of one class, which writes "level|type|message" to the engine's log from any thread:
///
///     const EngineLogger logger("Ostrel.LocalServer.LocalServerService");
class EngineLogger : public ILogger {
public:
    /// Shared by all loggers. Change them only while no other thread logs.
    struct Settings : Service<Settings> {
        LogLevel logLevel = LogLevel::Error;
        /// Only loggers whose type name holds this write.
        std::string typeFilter;
    };

    explicit EngineLogger(std::string_view typeName) : typeName(typeName) {}

    bool CheckFilter() const;

protected:
    bool Wants(LogLevel level) const override;
    void Write(LogLevel level, const std::string& message) const override;
    void WriteException(const std::exception& exception) const override;

    std::string_view typeName;
};

namespace LogUtility {

/// Written whatever the loggers' settings are.
void LogInfo(const Value& message, const Object* context = nullptr);

} // namespace LogUtility

} // namespace ostrel
