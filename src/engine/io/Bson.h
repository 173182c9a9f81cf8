#pragma once

#include "engine/core/Json.h"
#include "engine/core/reflection/DataWriter.h"
#include "engine/io/Files.h"

#include <functional>

namespace ostrel {

/// The bytes need not be trusted: whatever does not fit throws `DataError`.
/// A document cannot say that it is an array, so the caller does.
Json ParseBson(ByteView bytes, bool rootIsArray = false);

/// The document that `write` gives to the writer, which must be an object or an array.
Bytes WriteBson(const std::function<void(DataWriter&)>& write);

} // namespace ostrel
