/*
 * Stores each JSON value as a kind with its payload and checks the kind when the value is read.
 * Booleans and both integer kinds share the `integer` slot, reals use the other side of the union,
 * and arrays and objects both keep their parts in `children`. `Set` and `Merge` change an object
 * through `Find`, `Add`, `Become` and `Remove`.
 */
#include "engine/core/Json.h"

#include <cmath>
#include <utility>

namespace ostrel {

Json Json::OfBool(bool value) {
    Json json(Kind::Bool);
    json.integer = value;
    return json;
}

Json Json::OfInt(int64_t value) {
    Json json(Kind::Int);
    json.integer = value;
    return json;
}

Json Json::OfUnsigned(uint64_t value) {
    // `Unsigned` is used only above INT64_MAX, so a smaller number has the same kind whichever
    // factory made it. The cast keeps all bits and `AsUnsigned` casts them back.
    Json json(std::in_range<int64_t>(value) ? Kind::Int : Kind::Unsigned);
    json.integer = static_cast<int64_t>(value);
    return json;
}

Json Json::OfReal(double value) {
    Json json(Kind::Real);
    json.real = value;
    return json;
}

Json Json::OfText(std::string_view value) {
    Json json(Kind::Text);
    json.text = value;
    return json;
}

void Json::Require(Kind wanted, std::string_view description) const {
    if (kind != wanted) {
        throw DataError("expected " + std::string(description));
    }
}

bool Json::AsBool() const {
    Require(Kind::Bool, "true or false");
    return integer != 0;
}

int64_t Json::AsInt(int64_t min, int64_t max) const {
    // A real without a fraction passes as an integer, so 3.0 reads as 3 while 2.5 throws. From
    // 2^53 on a double can no longer hold every integer, so such values are refused.
    const bool wholeReal = kind == Kind::Real && std::abs(real) < 0x1p53 && real == std::trunc(real);
    if (!wholeReal) {
        Require(Kind::Int, "an integer");
    }
    const int64_t value = wholeReal ? static_cast<int64_t>(real) : integer;
    if (value < min || value > max) {
        throw DataError(std::to_string(value) + " is out of range");
    }
    return value;
}

uint64_t Json::AsUnsigned() const {
    // Other kinds go through `AsInt` with a minimum of 0, which refuses negative numbers and
    // whatever is no integer.
    return static_cast<uint64_t>(kind == Kind::Unsigned ? integer : AsInt(0));
}

double Json::AsReal() const {
    if (kind == Kind::Int) {
        return static_cast<double>(integer);
    }
    if (kind == Kind::Unsigned) {
        return static_cast<double>(AsUnsigned());
    }
    Require(Kind::Real, "a number");
    return real;
}

const std::string& Json::AsText() const {
    Require(Kind::Text, "a text");
    return text;
}

const List<Json>& Json::AsArray() const {
    Require(Kind::Array, "an array");
    return children;
}

const List<Json>& Json::AsObject() const {
    Require(Kind::Object, "an object");
    return children;
}

const Json* Json::Find(std::string_view member) const {
    // The search also runs over the elements of an array, so the kind is checked before a match
    // counts. Of several members with one name the first is found.
    const auto found = std::ranges::find(children, member, &Json::name);
    return IsObject() && found != children.end() ? &*found : nullptr;
}

Json* Json::Find(std::string_view member) {
    return const_cast<Json*>(std::as_const(*this).Find(member));
}

Json& Json::Add(Json child, std::string_view member) {
    child.name = member;
    children.Add(std::move(child));
    // The reference lasts only until `children` grows or shrinks again.
    return children.Last();
}

Json& Json::Set(std::string_view member, Json child) {
    Json* existing = Find(member);
    if (!existing) {
        return Add(std::move(child), member);
    }
    existing->Become(std::move(child));
    return *existing;
}

void Json::Merge(const Json& member) {
    // Nulls take members away only where two objects meet. If the present value is absent or no
    // object, the new one is stored whole, together with any nulls inside it.
    Json* existing = Find(member.Name());
    if (member.IsNull()) {
        Remove(member.Name());
    } else if (existing && existing->IsObject() && member.IsObject()) {
        for (const Json& inner : member.AsObject()) {
            existing->Merge(inner);
        }
    } else {
        Set(member.Name(), member);
    }
}

void Json::Become(Json other) {
    // The name has to move across first, because the assignment overwrites every field. `other` is
    // a separate value, so it may have been copied from a child of this one.
    other.name = std::move(name);
    *this = std::move(other);
}

void Json::Remove(std::string_view member) {
    // Takes away every child of that name, as `Add` may have stored several.
    children.RemoveWhere([&](const Json& child) { return child.name == member; });
}

} // namespace ostrel
