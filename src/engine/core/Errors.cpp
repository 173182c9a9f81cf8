/*
 * Composes the messages of engine errors and keeps the common throws in one place. A `DataError`
 * is rebuilt at each level with a longer place, while its reason stays the same.
 */
#include "engine/core/Errors.h"

namespace ostrel {

DataError::DataError(const std::string& place, const std::string& reason)
    : ArgumentError(place + ": " + reason), place(place), reason(reason) {}

DataError DataError::Within(std::string_view step) const {
    // A dot goes only before a name: `items` put around `[3]` gives `items[3]`, and around `id` it
    // gives `items.id`.
    const bool needsDot = !place.empty() && place.front() != '[';
    return DataError(std::string(step) + (needsDot ? "." : "") + place, reason);
}

DataError DataError::In(std::string_view heading) const {
    // The whole message becomes the new reason and the place starts empty, so a later `Within`
    // puts its step before the heading.
    return DataError(std::string(heading) + ": " + what());
}

void ThrowNullHandle() {
    throw InvalidOperationError("Null reference");
}

void ThrowRepeatedKey() {
    throw ArgumentError("An item with the same key has already been added.");
}

void ThrowIndexOutOfRange(long long index, long long count) {
    throw ArgumentError("index " + std::to_string(index) + " is out of range, count=" + std::to_string(count));
}

} // namespace ostrel
