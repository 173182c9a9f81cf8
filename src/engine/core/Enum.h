/*
 * Gives enumerations names at run time from a single list of members. The macro pastes that list
 * into a struct of `EnumSlot`, into a string and into the enumeration itself; `EnumInfo` joins the
 * first two into names and values. The templates below reach that table through the `DescribeEnum`
 * function that the macro defines for each enumeration, so they work only for types declared with
 * it.
 */
#pragma once

#include "engine/core/List.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ostrel {

/// Stands for one member while `OSTREL_ENUM` reads its list, so that the compiler works out the values.
struct EnumSlot {
    constexpr EnumSlot() = default;
    // Implicit on purpose: in the pasted list, `Cross = 4` becomes a member initializer that
    // converts 4 to a slot.
    constexpr EnumSlot(int64_t value) : value(value), given(1) {}
    // Lets one member's value be written in terms of others, as in `Both = Calm | Cross`.
    constexpr operator int64_t() const { return value; }

    int64_t value = 0;
    // Tells a member set to 0 from one without a value, which continues from the member before it.
    int64_t given = 0;
};

/// The names and values of an enumeration, in declaration order.
class EnumInfo {
public:
    struct Member {
        // A view into the declaration text, which is not copied. From the macro that is a string
        // literal, so it lasts as long as the program.
        std::string_view name;
        int64_t value;
    };

    template <class Slots>
    EnumInfo(std::string_view name, std::string_view declaration, const Slots& slots) : name(name) {
        // `Slots` consists of nothing but `EnumSlot` members, so its bytes can be read as an array
        // of them and its size gives their number. The array is a temporary, which is enough
        // because `Read` takes out the values before it returns.
        Read(declaration, std::bit_cast<std::array<EnumSlot, sizeof(Slots) / sizeof(EnumSlot)>>(slots));
    }

    std::string_view Name() const { return name; }
    const List<Member>& Members() const { return members; }

    /// The first member's name with this value; empty when there is none.
    std::string_view NameOf(int64_t value) const;
    /// The name, or the number where there is none.
    std::string ToString(int64_t value) const;
    /// Takes a name, a number, or several of them joined by commas.
    std::optional<int64_t> Parse(std::string_view text) const;

private:
    void Read(std::string_view declaration, std::span<const EnumSlot> slots);

    std::string_view name;
    List<Member> members;
};

// `DescribeEnum` is found through the type of its argument, so the enumeration may live in another
// namespace or inside a class.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    DescribeEnum(value);
};

template <NamedEnum T>
std::string EnumName(T value) {
    return DescribeEnum(value).ToString(static_cast<int64_t>(value));
}

// A number is accepted even when no member has it, so the result may be a value without a name.
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view text) {
    // `T()` merely picks the right `DescribeEnum`; its value is not used.
    const std::optional<int64_t> value = DescribeEnum(T()).Parse(text);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

// In declaration order. Two members that share a value both appear.
template <NamedEnum T>
List<T> EnumValues() {
    List<T> values;
    for (const EnumInfo::Member& member : DescribeEnum(T()).Members()) {
        values.Add(static_cast<T>(member.value));
    }
    return values;
}

/// Whether `flags` has every bit of `wanted`.
template <class T>
requires std::is_enum_v<T>
constexpr bool HasFlag(T flags, T wanted) {
    // Flags 6 have 2, since 6 & 2 = 2, but not 3, since 6 & 3 = 2. A `wanted` of 0 is always
    // found.
    return (static_cast<uint64_t>(flags) & static_cast<uint64_t>(wanted)) == static_cast<uint64_t>(wanted);
}

} // namespace ostrel

/// Declares an `enum class` whose members can be named at run time: `OSTREL_ENUM(Mood, Calm, Cross = 4);`
#define OSTREL_ENUM(Name, ...) OSTREL_DECLARE_ENUM(inline, Name, int32_t, __VA_ARGS__)
/// The same with another underlying type.
#define OSTREL_ENUM_OF(Name, Underlying, ...) OSTREL_DECLARE_ENUM(inline, Name, Underlying, __VA_ARGS__)
/// The same inside a class.
#define OSTREL_NESTED_ENUM(Name, ...) OSTREL_DECLARE_ENUM(friend, Name, int32_t, __VA_ARGS__)

// The enumeration is declared first without its members, so that `DescribeEnum` can take it as a
// parameter. Inside the function the list declares the fields of `Slots`, and `Slots()` runs their
// initializers. `info` is built on the first call and shared afterwards. `placement` is `inline`
// at namespace level, so that several sources may include the definition, and `friend` inside a
// class, where a member function would not be found by argument. The full enumeration comes last
// and takes the semicolon that the user writes.
#define OSTREL_DECLARE_ENUM(placement, Name, Underlying, ...)                                                          \
    enum class Name : Underlying;                                                                                      \
    placement const ::ostrel::EnumInfo& DescribeEnum(Name) {                                                           \
        struct Slots {                                                                                                 \
            ::ostrel::EnumSlot __VA_ARGS__;                                                                            \
        };                                                                                                             \
        static const ::ostrel::EnumInfo info(#Name, #__VA_ARGS__, Slots());                                            \
        return info;                                                                                                   \
    }                                                                                                                  \
    enum class Name : Underlying { __VA_ARGS__ }

/// Gives an enumeration of bits its operators.
#define OSTREL_FLAGS(Name)                                                                                             \
    constexpr Name operator|(Name a, Name b) {                                                                         \
        return Name(uint64_t(a) | uint64_t(b));                                                                        \
    }                                                                                                                  \
    constexpr Name operator&(Name a, Name b) {                                                                         \
        return Name(uint64_t(a) & uint64_t(b));                                                                        \
    }                                                                                                                  \
    constexpr Name operator~(Name a) {                                                                                 \
        return Name(~uint64_t(a));                                                                                     \
    }                                                                                                                  \
    constexpr Name& operator|=(Name& a, Name b) {                                                                      \
        return a = a | b;                                                                                              \
    }                                                                                                                  \
    constexpr Name& operator&=(Name& a, Name b) {                                                                      \
        return a = a & b;                                                                                              \
    }
