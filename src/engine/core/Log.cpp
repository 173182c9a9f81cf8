/*
 * Joins a message and its context into one line and offers it to the application's sink, falling
 * back to stderr without an application or when the sink call returns false.
 */
#include "engine/core/Log.h"

#include "engine/core/Application.h"

#include <cstdio>

namespace ostrel {

void Log::Write(LogSeverity severity, std::string_view message, const Object* context) {
    // The message goes in as an argument, so braces inside it are not read as placeholders.
    const std::string line = context ? Format("{0} (at {1})", message, context->ToString()) : std::string(message);
    if (!Application::Exists() || !App().PassToLogSink(severity, line)) {
        std::fprintf(stderr, "%s: %s\n", EnumName(severity).c_str(), line.c_str());
    }
}

} // namespace ostrel
