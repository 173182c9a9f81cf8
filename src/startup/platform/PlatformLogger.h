#pragma once

#include "engine/core/Strings.h"
#include "framework/logging/EngineLogger.h"

namespace ostrel {

/// Writes as the framework's logger does, under a level and a filter of the platform layer's own.
class PlatformLogger final : public EngineLogger {
public:
    struct Settings : Service<Settings> {
        LogLevel logLevel = LogLevel::Error;
        /// Only loggers whose type name holds this write.
        std::string typeFilter;
    };

    using EngineLogger::EngineLogger;

protected:
    bool Wants(LogLevel level) const override {
        const Settings& settings = Settings::Instance();
        return settings.logLevel <= level && Contains(typeName, settings.typeFilter);
    }
};

} // namespace ostrel
