#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace ostrel {

/// Base of everything that the engine and the game throw. The engine catches and logs it at each
/// component call, routine step and request, so it costs one action and never the program.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A caller passed something that the operation cannot take.
class ArgumentError : public Exception {
public:
    using Exception::Exception;
};

/// The operation makes no sense in the object's present state, or a null handle was followed.
class InvalidOperationError : public Exception {
public:
    using Exception::Exception;
};

/// A text or a value cannot be turned into the form asked for.
class FormatError : public Exception {
public:
    using Exception::Exception;
};

/// The file system refused.
class IoError : public Exception {
public:
    explicit IoError(const std::string& message, std::string reason = {}, std::string file = {})
        : Exception(message), reason(std::move(reason)), file(std::move(file)) {}

    /// The system's own words for why, such as "No space left on device"; empty where it gave none.
    const std::string& Reason() const { return reason; }
    /// The file that stands in the way, where the player must see to that one; empty otherwise.
    const std::string& File() const { return file; }

private:
    std::string reason;
    std::string file;
};

/// A document is malformed. Each level that the error passes on its way out adds its share of the place.
class DataError : public ArgumentError {
public:
    explicit DataError(const std::string& reason) : ArgumentError(reason), reason(reason) {}

    /// The same error seen from one level up: `step` is a member's name or an "[index]".
    DataError Within(std::string_view step) const;
    /// The same error under a heading, such as the name of a file.
    DataError In(std::string_view heading) const;

private:
    DataError(const std::string& place, const std::string& reason);

    std::string place;
    std::string reason;
};

[[noreturn]] void ThrowNullHandle();
[[noreturn]] void ThrowRepeatedKey();
[[noreturn]] void ThrowIndexOutOfRange(long long index, long long count);

} // namespace ostrel
