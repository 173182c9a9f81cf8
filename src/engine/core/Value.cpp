#include "engine/core/Value.h"

#include "engine/core/Format.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/reflection/Type.h"

namespace ostrel {

void Value::ThrowNotA(std::string_view wanted) const {
    throw FormatError(Format("Cannot convert the {0} \"{1}\" to {2}", kind, *this, wanted));
}

// Callers parse `text` before the kind is looked at, so the kind is tested here: a kind that is
// not text throws, whatever the parser returned. The template is defined in this file and can be
// used only here.
template <class T>
T Value::Parsed(const std::optional<T>& result, std::string_view wanted) const {
    if (kind != ValueKind::Text || !result) {
        ThrowNotA(wanted);
    }
    return *result;
}

bool Value::ToBool() const {
    if (kind != ValueKind::Text) {
        return ToDouble() != 0;
    }
    const std::string word = ToLower(Trim(text));
    // Text must be one of the two words, in any case and with blanks around it. "1" throws,
    // although the number 1 is true.
    if (word != "true" && word != "false") {
        ThrowNotA("a truth value");
    }
    return word == "true";
}

// Both limits are inclusive. They are tested after rounding, so for a limit of 255 the double
// 255.4 fits, while 255.5 becomes 256 and throws.
int64_t Value::ToInteger(int64_t min, int64_t max) const {
    std::optional<int64_t> result;
    if (kind == ValueKind::Bool || kind == ValueKind::Int) {
        // Taken directly and not by way of a double, which would lose digits beyond 2^53.
        result = data.integer;
    } else if (kind == ValueKind::Enum) {
        result = data.member.value;
    } else if (kind == ValueKind::Text) {
        // Only whole numbers are read from text: "2.5" throws where the double 2.5 gives 2.
        result = ParseLong(text);
    } else if (IsNumber() && std::abs(ToDouble()) < 0x1p63) {
        // NaN, infinities and anything from 2^63 up fail the test above and leave no result. That
        // includes each Unsigned, since the constructor uses that kind only for numbers above
        // INT64_MAX. nearbyint rounds halves to even in the default mode: 2.5 gives 2 and 3.5
        // gives 4.
        result = static_cast<int64_t>(std::nearbyint(ToDouble()));
    }
    if (!result || *result < min || *result > max) {
        ThrowNotA("an integer of the size wanted");
    }
    return *result;
}

uint64_t Value::ToUnsigned() const {
    if (kind == ValueKind::Text) {
        return Parsed(ParseUnsignedLong(text), "an unsigned integer");
    }
    // An Unsigned keeps its bits in the signed field, and the cast brings the number back. For the
    // other kinds the lower limit of 0 turns negative numbers away.
    return static_cast<uint64_t>(kind == ValueKind::Unsigned ? data.integer : ToInteger(0, INT64_MAX));
}

double Value::ToDouble() const {
    switch (kind) {
    case ValueKind::Float:
    case ValueKind::Double:
        return data.real;
    case ValueKind::Unsigned:
        // Read through ToUnsigned, because `data.integer` is negative for this kind.
        return static_cast<double>(ToUnsigned());
    case ValueKind::Bool:
    case ValueKind::Int:
    case ValueKind::Enum:
        return static_cast<double>(As<int64_t>());
    default:
        return Parsed(ParseDouble(text), "a number");
    }
}

int64_t Value::ToEnum(const EnumInfo& info) const {
    // A member of another enumeration is accepted by its number; only text is looked up in `info`.
    return kind == ValueKind::Text ? Parsed(info.Parse(text), info.Name()) : As<int64_t>();
}

Vector3 Value::ToVector() const {
    if (kind != ValueKind::Vector2 && kind != ValueKind::Vector3) {
        ThrowNotA("a vector");
    }
    // A Vector2 is stored with z = 0, so both kinds are read from the same field.
    return data.vector;
}

Color Value::ToColor() const {
    return kind == ValueKind::Color ? data.color : Parsed(Color::Parse(text), "a colour");
}

DateTime Value::ToDate() const {
    return kind == ValueKind::Date ? data.date : Parsed(DateTime::Parse(text), "a date");
}

TimeSpan Value::ToSpan() const {
    return kind == ValueKind::Span ? TimeSpan(data.integer) : Parsed(TimeSpan::Parse(text), "a time span");
}

// Does at run time what As does for a type known at compile time, with one difference: none stays
// none instead of becoming a default such as 0 or false.
Value Value::ConvertTo(const DeclaredType& type) const {
    if (IsNone()) {
        return {};
    }
    switch (type.kind) {
    case ValueKind::None:
        break;
    case ValueKind::Bool:
        return ToBool();
    case ValueKind::Int:
        // The declared type records no width, so this checks the range of int64_t only; As<T>
        // applies the limits of a narrower T.
        return As<int64_t>();
    case ValueKind::Unsigned:
        // The constructor picks the kind again, so a number up to INT64_MAX comes out as Int.
        return ToUnsigned();
    case ValueKind::Float:
        return As<float>();
    case ValueKind::Double:
        return ToDouble();
    case ValueKind::Text:
        return ToString();
    case ValueKind::Enum:
        // A declared type of this kind must have its `enumeration` set.
        return Value(*type.enumeration, ToEnum(*type.enumeration));
    case ValueKind::Vector2:
        return As<Vector2>();
    case ValueKind::Vector3:
        return ToVector();
    case ValueKind::Color:
        return ToColor();
    case ValueKind::Date:
        return ToDate();
    case ValueKind::Span:
        return ToSpan();
    case ValueKind::Object:
        // Without an `objectType` any object will do. One that passes is shared with the result,
        // not copied.
        if (!object || (type.objectType && !object->GetType().IsA(type.objectType()))) {
            ThrowNotA(type.objectType ? type.objectType().Name() : "an object");
        }
        break;
    }
    return *this;
}

std::string Value::ToString(std::string_view format) const {
    switch (kind) {
    case ValueKind::None:
        break;
    case ValueKind::Bool:
        return data.integer ? "True" : "False";
    case ValueKind::Int:
        return FormatNumber(data.integer, format);
    case ValueKind::Unsigned:
        return FormatNumber(ToUnsigned(), format);
    case ValueKind::Float:
        // The field is a double, so the cast restores the float: 0.1f is held as about
        // 0.10000000149 and would otherwise be formatted with those digits.
        return FormatNumber(static_cast<float>(data.real), format);
    case ValueKind::Double:
        return FormatNumber(data.real, format);
    case ValueKind::Text:
        return text;
    case ValueKind::Enum:
        // Any format at all asks for the number instead of the name.
        return format.empty() ? data.member.info->ToString(data.member.value) : FormatNumber(data.member.value, format);
    case ValueKind::Vector2:
        return Format("({0}, {1})", data.vector.x, data.vector.y);
    case ValueKind::Vector3:
        return Format("({0}, {1}, {2})", data.vector.x, data.vector.y, data.vector.z);
    case ValueKind::Color:
        return data.color.ToString();
    case ValueKind::Date:
        return data.date.ToString(format);
    case ValueKind::Span:
        return ToSpan().ToString(format);
    case ValueKind::Object:
        return object->ToString();
    }
    return {};
}

bool Value::operator==(const Value& other) const {
    // Kinds are not converted here: the integer 1 differs from the double 1.0 and from true.
    if (kind != other.kind) {
        return false;
    }
    switch (kind) {
    case ValueKind::Float:
    case ValueKind::Double:
        // NaN counts as equal to NaN, so that a value holding it equals its own copy.
        return data.real == other.data.real || (std::isnan(data.real) && std::isnan(other.data.real));
    case ValueKind::Text:
        return text == other.text;
    case ValueKind::Enum:
        return data.member.value == other.data.member.value && data.member.info == other.data.member.info;
    case ValueKind::Vector2:
    case ValueKind::Vector3:
        return data.vector == other.data.vector;
    case ValueKind::Color:
        return data.color == other.data.color;
    case ValueKind::Date:
        return data.date == other.data.date;
    case ValueKind::Object: {
        const Ref<BoxBase> box = Cast<BoxBase>(object);
        const Ref<BoxBase> otherBox = Cast<BoxBase>(other.object);
        // Contents count only when both are boxes; otherwise it must be the same object.
        return box && otherBox ? box->HoldsSameAs(*otherBox) : object == other.object;
    }
    default:
        // Bool, Int, Unsigned and Span keep all they have in this field, and none leaves it at 0.
        return data.integer == other.data.integer;
    }
}

size_t Value::Hash() const {
    switch (kind) {
    case ValueKind::Int:
    case ValueKind::Unsigned:
        return static_cast<size_t>(data.integer);
    case ValueKind::Enum:
        // Members of different enumerations may share a hash though they are unequal, which costs
        // a comparison and nothing more.
        return static_cast<size_t>(data.member.value);
    case ValueKind::Text:
        return HashOf(text);
    case ValueKind::Object: {
        const Ref<BoxBase> box = Cast<BoxBase>(object);
        return box ? box->ContentHash() : object.Hash();
    }
    default:
        return 0; // The other kinds are rare as keys, and some compare approximately.
    }
}

} // namespace ostrel
