/*
 * Compares callbacks, first by shared body, then by method and owner.
 */
#include "engine/core/Callback.h"

namespace ostrel {

CallbackBase::Body::~Body() = default;

bool CallbackBase::operator==(const CallbackBase& other) const {
    if (body == other.body) {
        return true;
    }
    // Bodies made from functions keep zero method bytes, so only their copies are equal.
    if (!*this || !other || body->method == MethodBytes{}) {
        return false;
    }
    return body->method == other.body->method && body->owner.Get() == other.body->owner.Get();
}

} // namespace ostrel
