/*
 * Gives loggers their front end: the call for each level ends in `Offer`, which asks the derived
 * class through `Wants` and only then hands over the formatted text or the exception. A derived
 * class decides what passes and where it goes, while the order of test, formatting and writing is
 * fixed here.
 */
#pragma once

#include "engine/core/Format.h"

#include <exception>

namespace ostrel {

// The order counts, since `EngineLogger` compares levels with `>=`; a new level belongs at its
// place by severity.
OSTREL_ENUM(LogLevel, Trace, Debug, Info, Warn, Error, Fatal);

/// Takes `Format` patterns at six levels. A message that is not wanted costs no formatting.
class ILogger {
public:
    virtual ~ILogger() = default;

    // The arguments themselves are evaluated before the test, so an expensive expression in a call
    // costs its time even when the message is dropped.
    template <class... Args>
    void Trace(std::string_view format, const Args&... args) const {
        Offer(LogLevel::Trace, format, args...);
    }
    template <class... Args>
    void Debug(std::string_view format, const Args&... args) const {
        Offer(LogLevel::Debug, format, args...);
    }
    template <class... Args>
    void Info(std::string_view format, const Args&... args) const {
        Offer(LogLevel::Info, format, args...);
    }
    template <class... Args>
    void Warn(std::string_view format, const Args&... args) const {
        Offer(LogLevel::Warn, format, args...);
    }
    template <class... Args>
    void Error(std::string_view format, const Args&... args) const {
        Offer(LogLevel::Error, format, args...);
    }
    template <class... Args>
    void Fatal(std::string_view format, const Args&... args) const {
        Offer(LogLevel::Fatal, format, args...);
    }
    // The exception goes on whole, without passing through `Format`, so braces in its text are not
    // taken for placeholders here.
    void Error(const std::exception& exception) const { Offer(LogLevel::Error, exception); }
    void Fatal(const std::exception& exception) const { Offer(LogLevel::Fatal, exception); }

protected:
    // Asked once for each message, before any formatting, so it should stay cheap.
    virtual bool Wants(LogLevel level) const = 0;
    virtual void Write(LogLevel level, const std::string& message) const = 0;
    virtual void WriteException(const std::exception& exception) const = 0;

private:
    template <class... Args>
    void Offer(LogLevel level, std::string_view format, const Args&... args) const {
        if (Wants(level)) {
            Write(level, Format(format, args...));
        }
    }
    void Offer(LogLevel level, const std::exception& exception) const {
        if (Wants(level)) {
            WriteException(exception);
        }
    }
};

} // namespace ostrel
