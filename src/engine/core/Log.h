#pragma once

#include "engine/core/Format.h"

#include <exception>

namespace ostrel {

OSTREL_ENUM(LogSeverity, Info, Warning, Error);

/// The engine's log. Any thread may write plain values to it. Without arguments a message is written as it stands;
/// with them it is a pattern for `Format`. The `At` forms name the object that the message is about.
namespace Log {

void Write(LogSeverity severity, std::string_view message, const Object* context = nullptr);

template <class... Args>
std::string Message(std::string_view pattern, const Args&... args) {
    return sizeof...(args) == 0 ? std::string(pattern) : Format(pattern, args...);
}

template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
    Write(LogSeverity::Info, Message(pattern, args...));
}

template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
    Write(LogSeverity::Warning, Message(pattern, args...));
}

template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
    Write(LogSeverity::Error, Message(pattern, args...));
}

template <class... Args>
void WarningAt(const Object* context, std::string_view pattern, const Args&... args) {
    Write(LogSeverity::Warning, Message(pattern, args...), context);
}

template <class... Args>
void ErrorAt(const Object* context, std::string_view pattern, const Args&... args) {
    Write(LogSeverity::Error, Message(pattern, args...), context);
}

} // namespace Log

/// Runs `work` and logs what it throws; false when it threw.
template <class Work>
bool Guarded(const Object* context, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Write(LogSeverity::Error, error.what(), context);
        return false;
    }
}

} // namespace ostrel
