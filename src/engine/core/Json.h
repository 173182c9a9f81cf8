#pragma once

#include "engine/core/List.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ostrel {

/// A parsed document, or a part of one. Members keep their order and integers all of their 64 bits.
/// Asking for a kind that it is not throws `DataError`.
class Json {
public:
    enum class Kind { Null, Bool, Int, Unsigned, Real, Text, Array, Object };

    Json() = default;
    explicit Json(Kind kind) : kind(kind) {}
    static Json OfBool(bool value);
    static Json OfInt(int64_t value);
    static Json OfUnsigned(uint64_t value);
    static Json OfReal(double value);
    static Json OfText(std::string_view value);

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool() const;
    int64_t AsInt(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
    uint64_t AsUnsigned() const;
    double AsReal() const;
    const std::string& AsText() const;
    const List<Json>& AsArray() const;
    /// The members; each knows its `Name`.
    const List<Json>& AsObject() const;

    /// The name under which this stands in its object.
    const std::string& Name() const { return name; }
    /// The elements or members, for changing them.
    List<Json>& Children() { return children; }

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view member) const;
    Json* Find(std::string_view member);

    /// Appends without looking for a member of the same name.
    Json& Add(Json child, std::string_view member = {});
    Json& Set(std::string_view member, Json child);
    void Remove(std::string_view member);
    /// Lays a member over the one of its name: objects merge member by member, a null takes it away,
    /// and anything else replaces it.
    void Merge(const Json& member);
    /// Takes another value and keeps its own name.
    void Become(Json other);

private:
    void Require(Kind wanted, std::string_view description) const;

    Kind kind = Kind::Null;
    union {
        int64_t integer = 0;
        double real;
    };
    std::string name;
    std::string text;
    List<Json> children;
};

} // namespace ostrel
