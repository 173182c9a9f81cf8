#pragma once

#include "engine/core/reflection/DataWriter.h"

#include <optional>
#include <string>

namespace ostrel {

class Object;
class Type;

/// Base of objects that know when they change. Such an object keeps the text that it was last written as, and a
/// writer of text copies that in place of writing its fields again, until the object calls `ForgetWrittenText`.
/// What holds other objects keeps no text, since it cannot tell when they change.
class KeepsWrittenText {
public:
    virtual ~KeepsWrittenText() = default;

protected:
    /// Call it at every change of what is written.
    void ForgetWrittenText() { written.reset(); }
    /// False for an object that has parts which change without telling it.
    virtual bool MayKeepWrittenText() const { return true; }

private:
    friend void WriteObject(const Object& object, const Type& declared, DataWriter& writer);

    struct Written {
        std::string text;
        WriteOptions options;
        const Type* declared;
    };
    mutable std::optional<Written> written;
};

} // namespace ostrel
