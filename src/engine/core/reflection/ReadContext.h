#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace ostrel {

struct ReadOptions {
    /// An unknown member is an error instead of being passed over.
    bool strict = false;
    /// "$type" may choose among the types that allow it.
    bool typeNames = false;
};

/// What a field that holds an object will take.
struct WantedObject {
    /// Null for an interface.
    const Type* type;
    bool (*accepts)(const Object* candidate);
};

/// The surroundings in which a document is read.
class ReadContext {
public:
    explicit ReadContext(ReadOptions options = {}) : options(options) {}
    virtual ~ReadContext() = default;

    /// Finds the object that a text stands for, or throws `DataError`. Plain data has no such references.
    virtual Ref<Object> Resolve(std::string_view /*reference*/, const WantedObject&) {
        throw DataError("expected an object");
    }

    const ReadOptions options;
};

} // namespace ostrel
