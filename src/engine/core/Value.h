/*
 * Carries a value of any supported type in one class, and moves it between static C++ types and
 * run-time kinds. Box chooses a representation: simple values go into the union or the text, while
 * lists, structs and objects go behind a reference. As reverses this and converts where the types
 * differ, and DeclaredType tells ConvertTo what a property wants. The compile-time branches in
 * Box, As and Of are tried in order, and several types match more than one, so their order
 * matters.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/NullableString.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"
#include "engine/core/Vector.h"

#include <utility>

namespace ostrel {

class ICommand;
struct DeclaredType;

// bool is left out because it has a kind of its own; character types count as integers.
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

// IsNumber relies on Int, Unsigned, Float and Double standing next to each other in this order. A
// new kind also needs its cases in the switches over the kind; operator== and Hash have defaults
// that would take it silently.
OSTREL_ENUM(ValueKind, None, Bool, Int, Unsigned, Float, Double, Text, Enum, Vector2, Vector3, Color, Date, Span,
            Object);

/// A value of any type, as bindings and formats pass it. `Box` makes one and `As` takes it apart.
/// Numbers need no allocation; lists and structs travel as objects.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    // A template, so that only a real bool matches. A plain bool parameter would also accept any
    // pointer by implicit conversion.
    template <std::same_as<bool> T>
    Value(T value) : kind(ValueKind::Bool), data{.integer = value} {}
    template <Integer T>
    Value(T value) : kind(ValueKind::Int), data{.integer = static_cast<int64_t>(value)} {
        // The plus promotes character types to int, since in_range does not accept them. An
        // integer is Unsigned only if it exceeds INT64_MAX, so 5 is an Int whatever type it came
        // from and equals any other 5. The largest uint64_t is stored as -1 and marked Unsigned.
        if (!std::in_range<int64_t>(+value)) {
            kind = ValueKind::Unsigned;
        }
    }
    Value(float value) : kind(ValueKind::Float), data{.real = value} {}
    Value(double value) : kind(ValueKind::Double), data{.real = value} {}
    Value(std::string value) : kind(ValueKind::Text), text(std::move(value)) {}
    Value(std::string_view value) : Value(std::string(value)) {}
    // Without this overload a string literal would be ambiguous between the two string
    // constructors.
    Value(const char* value) : Value(std::string(value)) {}
    // The pointer to `info` is kept, so the description must outlive the value.
    Value(const EnumInfo& info, int64_t value) : kind(ValueKind::Enum), data{.member = {value, &info}} {}
    template <NamedEnum T>
    Value(T value) : Value(DescribeEnum(value), static_cast<int64_t>(value)) {}
    Value(Vector2 value) : kind(ValueKind::Vector2), data{.vector = value} {}
    Value(Vector3 value) : kind(ValueKind::Vector3), data{.vector = value} {}
    Value(Color value) : kind(ValueKind::Color), data{.color = value} {}
    Value(DateTime value) : kind(ValueKind::Date), data{.date = value} {}
    Value(TimeSpan value) : kind(ValueKind::Span), data{.integer = value.Ticks()} {}
    template <class T, class Link>
    Value(const Handle<T, Link>& value)
        : kind(value ? ValueKind::Object : ValueKind::None), object(value.GetObject()) {}

    ValueKind Kind() const { return kind; }
    bool IsNone() const { return kind == ValueKind::None; }
    // Bool and Enum are not included, although both convert to numbers.
    bool IsNumber() const { return kind >= ValueKind::Int && kind <= ValueKind::Double; }
    /// Null unless an object is held.
    const Ref<Object>& GetObject() const { return object; }

    /// Converts as a binding does: none gives `T()`, numbers and texts turn into each other, halves round to even.
    /// Throws `FormatError` where there is no conversion or the number does not fit.
    template <class T>
    T As() const;
    Value ConvertTo(const DeclaredType& type) const;

    /// Empty for none. `format` is what follows the colon in a placeholder of `Format`.
    std::string ToString(std::string_view format = {}) const;

    /// Objects are equal when they are the same, or are boxes with equal contents.
    bool operator==(const Value& other) const;
    size_t Hash() const;

private:
    bool ToBool() const;
    int64_t ToInteger(int64_t min, int64_t max) const;
    uint64_t ToUnsigned() const;
    double ToDouble() const;
    int64_t ToEnum(const EnumInfo& info) const;
    Vector3 ToVector() const;
    Color ToColor() const;
    DateTime ToDate() const;
    TimeSpan ToSpan() const;
    template <class T>
    T& ToObject(std::string_view wanted) const;
    template <class T>
    T Parsed(const std::optional<T>& result, std::string_view wanted) const;
    [[noreturn]] void ThrowNotA(std::string_view wanted) const;

    struct EnumMember {
        int64_t value;
        const EnumInfo* info;
    };

    ValueKind kind = ValueKind::None;
    // `kind` says which member may be read. Bool, Int, Unsigned and Span use `integer`, Float and
    // Double use `real`, and both vector kinds use `vector`. Text and objects stay outside the
    // union because they have destructors, which lets the implicit copy and destruction of Value
    // work.
    union {
        int64_t integer;
        double real;
        EnumMember member;
        Vector3 vector;
        Color color;
        DateTime date;
    } data{.integer = 0};
    std::string text;
    // Copies of a value share this object.
    Ref<Object> object;
};

/// A collection whose elements can be read without knowing their type.
class ISequence {
public:
    virtual ~ISequence() = default;

    virtual int Count() const = 0;
    virtual List<Value> Elements() const = 0;
    // This default builds the whole list for one element, so a sequence with direct access should
    // override it.
    virtual Value ElementAt(int index) const { return Elements()[index]; }
};

/// A plain list while it travels in a `Value`.
class BoxedList final : public Object, public ISequence {
public:
    explicit BoxedList(List<Value> elements) : elements(std::move(elements)) {}

    int Count() const override { return elements.Count(); }
    List<Value> Elements() const override { return elements; }
    Value ElementAt(int index) const override { return elements[index]; }

private:
    List<Value> elements;
};

/// An object that is compared by what it holds.
class BoxBase : public Object {
public:
    // Called for two boxes that may hold different types.
    virtual bool HoldsSameAs(const BoxBase& other) const = 0;
    // Boxes that hold the same must return the same hash. The constant 0 meets that for any
    // content, at the price of collisions.
    virtual size_t ContentHash() const { return 0; }
};

/// A struct or a callback while it travels in a `Value`.
template <class T>
class Boxed final : public BoxBase {
public:
    explicit Boxed(T content) : content(std::move(content)) {}

    bool HoldsSameAs(const BoxBase& other) const override {
        if constexpr (std::equality_comparable<T>) {
            // A box of another type gives null here and so counts as different.
            const auto* box = dynamic_cast<const Boxed*>(&other);
            return box && box->content == content;
        } else {
            // Content without an == can be compared only by the identity of its box.
            return this == &other;
        }
    }

    std::string ToString() const override {
        if constexpr (requires { content.ToString(); }) {
            return content.ToString();
        } else {
            return Object::ToString();
        }
    }

    // Const because every copy of the Value shares this box; a change through one would show in
    // all.
    const T content;
};

// True when T is exactly an instance of the template, as std::optional<int> is of std::optional. A
// class derived from an instance gives false.
template <class T, template <class...> class Template>
inline constexpr bool isInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isInstanceOf<Template<Args...>, Template> = true;

// Declared ahead because BoxEach and Box call each other, and for elements such as int no later
// declaration would be found.
template <class T>
Value Box(const T& value);

template <class Range>
List<Value> BoxEach(const Range& range) {
    List<Value> elements;
    for (const auto& element : range) {
        elements.Add(Box(element));
    }
    return elements;
}

template <class T>
Value Box(const T& value) {
    // An enumeration without names travels as its plain number.
    if constexpr (std::is_enum_v<T> && !NamedEnum<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::same_as<T, NullableString>) {
        // Must precede the general conversion below, so that an absent string becomes none and not
        // a text.
        return value.IsAbsent() ? Value() : Value(std::string_view(value));
    } else if constexpr (std::is_convertible_v<const T&, Value>) {
        return value;
    } else if constexpr (isInstanceOf<T, std::optional>) {
        // An empty optional is none; otherwise its content is boxed by its own type.
        return value ? Box(*value) : Value();
    } else if constexpr (isInstanceOf<T, List>) {
        // Each element is boxed into a new list, so later changes to the original do not show in
        // the value.
        return New<BoxedList>(BoxEach(value));
    } else if constexpr (std::is_pointer_v<T>) {
        // Character pointers never get here, because they convert to Value above and become text.
        return Ref<std::remove_pointer_t<T>>(value);
    } else if constexpr (std::is_base_of_v<Object, T>) {
        // Refers to the object itself and makes no copy, unlike the struct below.
        return Ref<const T>(&value);
    } else {
        return New<Boxed<T>>(value);
    }
}

template <class T>
T& Value::ToObject(std::string_view wanted) const {
    // A dynamic_cast, so T need not derive from Object: ISequence is reached sideways from a
    // BoxedList.
    T* found = dynamic_cast<T*>(object.Get());
    if (!found) {
        ThrowNotA(wanted);
    }
    return *found;
}

template <class T>
T Value::As() const {
    // Handles None for all types at once, so T needs a default constructor: 0, false, a null
    // handle, an empty list or an empty optional.
    if (IsNone()) {
        return T();
    }
    if constexpr (std::same_as<T, Value>) {
        return *this;
    } else if constexpr (std::same_as<T, bool>) {
        return ToBool();
    } else if constexpr (std::same_as<T, uint64_t>) {
        // Comes before the other integers, because the upper limit of uint64_t does not fit the
        // int64_t limits of ToInteger.
        return ToUnsigned();
    } else if constexpr (std::integral<T>) {
        // The limits of T decide what fits: 300 throws for a uint8_t.
        return static_cast<T>(ToInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(ToDouble());
    } else if constexpr (NamedEnum<T>) {
        return static_cast<T>(ToEnum(DescribeEnum(T())));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(As<std::underlying_type_t<T>>());
    } else if constexpr (std::derived_from<T, std::string>) {
        return ToString();
    } else if constexpr (std::same_as<T, Vector2>) {
        // A Vector3 loses its z here.
        return ToVector().XY();
    } else if constexpr (std::same_as<T, Vector3>) {
        return ToVector();
    } else if constexpr (std::same_as<T, Color>) {
        return ToColor();
    } else if constexpr (std::same_as<T, DateTime>) {
        return ToDate();
    } else if constexpr (std::same_as<T, TimeSpan>) {
        return ToSpan();
    } else if constexpr (AnyHandle<T>) {
        return &ToObject<typename T::Target>("the class of object wanted");
    } else if constexpr (isInstanceOf<T, std::optional>) {
        return As<typename T::value_type>();
    } else if constexpr (isInstanceOf<T, List>) {
        T list;
        for (const Value& element : ToObject<ISequence>("a list").Elements()) {
            // Elements are converted one by one, so a list of numbers can be read as a list of
            // strings. One element that does not convert makes the whole call throw.
            list.Add(element.As<typename T::value_type>());
        }
        return list;
    } else {
        // Structs are not converted: the box must hold exactly this T, and its content is copied
        // out.
        return ToObject<Boxed<T>>("the type wanted").content;
    }
}

/// What a property says it holds. The kind `None` stands for a property that takes any `Value`.
struct DeclaredType {
    ValueKind kind = ValueKind::None;
    const EnumInfo* enumeration = nullptr;
    /// For a class with a table. A function, since classes may name each other.
    const Type& (*objectType)() = nullptr;
    /// It holds a command, and so stands for a method.
    bool isMethod = false;

    template <class T>
    static DeclaredType Of() {
        if constexpr (isInstanceOf<T, std::optional>) {
            // Being optional is not recorded, since ConvertTo lets none through for each kind.
            return Of<typename T::value_type>();
        } else if constexpr (NamedEnum<T>) {
            return {ValueKind::Enum, &DescribeEnum(T())};
        } else if constexpr (AnyHandle<T>) {
            if constexpr (std::is_base_of_v<Object, typename T::Target>) {
                return {ValueKind::Object, nullptr, &T::Target::StaticType};
            }
            // A handle to something other than an Object has no table to check against, so any
            // object is accepted for it.
            return {.kind = ValueKind::Object, .isMethod = std::same_as<typename T::Target, ICommand>};
        } else if constexpr (std::same_as<T, uint64_t>) {
            // Boxing a default would give Int here, since 0 fits an int64_t.
            return {ValueKind::Unsigned};
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return {ValueKind::Text};
        } else if constexpr (std::is_convertible_v<T, Value> || std::is_enum_v<T>) {
            // Boxing a default T shows the kind its values get: int gives Int. For Value itself
            // the default is none, which is how a property comes to take anything.
            return {Box(T()).Kind()};
        } else {
            // Lists and structs travel as objects; their exact type is checked by As.
            return {ValueKind::Object};
        }
    }
};

} // namespace ostrel
