#pragma once

#include "engine/core/Json.h"
#include "engine/core/reflection/DataWriter.h"

#include <functional>

namespace ostrel {

/// Comments and trailing commas are allowed. Throws `DataError` naming the line and column.
Json ParseJson(std::string_view text);

/// The text of whatever `write` gives to the writer.
std::string WriteJson(const std::function<void(DataWriter&)>& write, WriteOptions options = {});

} // namespace ostrel
