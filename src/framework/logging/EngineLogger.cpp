/*
 * Filters messages by level and type name and passes the rest to the engine's log. The settings
 * are looked up for each test, so a change applies to the next message of every logger.
 */
#include "framework/logging/EngineLogger.h"

namespace ostrel {

namespace {

/// Never makes the settings, so that a worker thread may log while the application is being taken down.
const EngineLogger::Settings& CurrentSettings() {
    static const EngineLogger::Settings defaults;
    // Without an application or settings the defaults hold, under which nothing below `Error`
    // passes.
    const auto* changed = Application::Exists() ? App().Find<EngineLogger::Settings>() : nullptr;
    return changed ? *changed : defaults;
}

LogSeverity SeverityOf(LogLevel level) {
    if (level == LogLevel::Warn) {
        return LogSeverity::Warning;
    }
    // Relies on the order of `LogLevel`: `Trace`, `Debug` and `Info` become `Info`, while `Error`
    // and `Fatal` both become `Error`.
    return level > LogLevel::Warn ? LogSeverity::Error : LogSeverity::Info;
}

} // namespace

bool EngineLogger::CheckFilter() const {
    return Contains(typeName, CurrentSettings().typeFilter);
}

bool EngineLogger::Wants(LogLevel level) const {
    return level >= CurrentSettings().logLevel && CheckFilter();
}

void EngineLogger::Write(LogLevel level, const std::string& message) const {
    Log::Write(SeverityOf(level), Format("{0}|{1}|{2}", level, typeName, message));
}

void EngineLogger::WriteException(const std::exception& exception) const {
    // Carries neither level nor type name, so an `Error` and a `Fatal` exception look alike in the
    // log.
    Log::Write(LogSeverity::Error, exception.what());
}

void LogUtility::LogInfo(const Value& message, const Object* context) {
    Log::Write(LogSeverity::Info, message.ToString(), context);
}

} // namespace ostrel
