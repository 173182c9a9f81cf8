/*
 * Writes dates, spans, wrapped values and binary documents into a bit buffer and reads them back
 * in the same layout. A date is one 64-bit number, with its kind in the top two bits and its ticks
 * below. A wrapped value is two strings, a type name and JSON. Both directions look the name up
 * among the plain kinds first and then among the nameable classes, so writer and reader must
 * change together.
 */
#include "server/link/NetBufferExtension.h"

#include <cxxabi.h>

namespace ostrel::NetBufferExtension {

namespace {

constexpr int64_t tickRange = int64_t(1) << 62;
constexpr uint64_t tickMask = tickRange - 1;
constexpr uint64_t utcBit = uint64_t(1) << 62;
constexpr uint64_t localBit = uint64_t(1) << 63;

constexpr std::string_view moduleName = "Ostrel";

/// A moment near `ticks` whose conversion between time zones does not run into either end of the calendar.
DateTime AwayFromTheEnds(int64_t ticks, DateTimeKind kind) {
    return DateTime(Clamp(ticks, TimeSpan::TicksPerDay, DateTime::MaxTicks - TimeSpan::TicksPerDay), kind);
}

// Stores a local time as UTC, so that a reader in another zone gets the same moment: 10:00 at
// UTC+2 is packed as 08:00. The offset is measured on the probe but applied to the real ticks.
uint64_t PackLocal(DateTime date) {
    const DateTime probe = AwayFromTheEnds(date.Ticks(), DateTimeKind::Local);
    const int64_t utcTicks = date.Ticks() - (probe - probe.ToUniversalTime()).Ticks();
    // Near the start of the calendar the UTC ticks can be negative; the mask wraps them, so that
    // -1 becomes tickRange - 1.
    return (static_cast<uint64_t>(utcTicks) & tickMask) | localBit;
}

DateTime UnpackLocal(int64_t utcTicks) {
    // Ticks in the last day of the range are such wrapped negatives: tickRange - 1 turns back into
    // -1.
    if (utcTicks > tickRange - TimeSpan::TicksPerDay) {
        utcTicks -= tickRange;
    }
    const DateTime probe = AwayFromTheEnds(utcTicks, DateTimeKind::Utc);
    return DateTime(utcTicks + (probe.ToLocalTime() - probe).Ticks(), DateTimeKind::Local);
}

/// A kind of value, other than an object, that a wrapper can carry.
struct WrappedKind {
    ValueKind kind;
    std::string (*write)(const Value& value);
    Value (*read)(std::string_view json);

    template <class T>
    static constexpr WrappedKind Of(ValueKind kind) {
        return {kind, [](const Value& value) { return JsonExtension::ToJson(value.As<T>()); },
                [](std::string_view json) { return Value(JsonExtension::FromJson<T>(json)); }};
    }
};

// A kind that is not in this table is looked up as a class name.
constexpr WrappedKind wrappedKinds[] = {
    WrappedKind::Of<bool>(ValueKind::Bool),         WrappedKind::Of<int64_t>(ValueKind::Int),
    WrappedKind::Of<uint64_t>(ValueKind::Unsigned), WrappedKind::Of<float>(ValueKind::Float),
    WrappedKind::Of<double>(ValueKind::Double),     WrappedKind::Of<std::string>(ValueKind::Text),
    WrappedKind::Of<DateTime>(ValueKind::Date),     WrappedKind::Of<TimeSpan>(ValueKind::Span),
};

const WrappedKind* FindWrappedKind(std::string_view name) {
    for (const WrappedKind& candidate : wrappedKinds) {
        if (EnumName(candidate.kind) == name) {
            return &candidate;
        }
    }
    return nullptr;
}

// An unknown class, or one not marked nameable, is refused before anything is written or created.
const Type& RequireWrappedClass(const std::string& name) {
    const Type* type = Type::Find(name);
    if (!type || !type->nameable) {
        throw ArgumentError("A message cannot carry the type " + name);
    }
    return *type;
}

} // namespace

void Write(BitBuffer& buffer, DateTime date) {
    if (date.Kind() == DateTimeKind::Local) {
        buffer.Write(PackLocal(date));
    } else {
        buffer.Write(static_cast<uint64_t>(date.Ticks()) | (date.Kind() == DateTimeKind::Utc ? utcBit : 0));
    }
}

DateTime ReadDateTime(BitBuffer& buffer) {
    const auto packed = buffer.Read<uint64_t>();
    const auto ticks = static_cast<int64_t>(packed & tickMask);
    if (packed & localBit) {
        return UnpackLocal(ticks);
    }
    // The mask has ruled out negative ticks, so only the upper end needs a check.
    if (ticks > DateTime::MaxTicks) {
        throw ArgumentError("A date in a message is out of range");
    }
    return DateTime(ticks, packed & utcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

void Write(BitBuffer& buffer, TimeSpan span) {
    buffer.Write(span.Ticks());
}

TimeSpan ReadTimeSpan(BitBuffer& buffer) {
    return TimeSpan(buffer.Read<int64_t>());
}

void Write(BitBuffer& buffer, const ObjectWrapper& wrapper) {
    const std::string name = wrapper.TypeName();
    const WrappedKind* plain = FindWrappedKind(name);
    if (!plain) {
        RequireWrappedClass(name);
    }
    // The JSON is made before the first write, so a failure here leaves the buffer unchanged.
    const std::string json = plain ? plain->write(wrapper.value) : JsonExtension::ToJson(wrapper.value.GetObject());
    buffer.WriteString(Format("{0}, {1}", name, moduleName));
    buffer.WriteString(json);
}

ObjectWrapper ReadObjectWrapper(BitBuffer& buffer) {
    // The module name after the comma is ignored: "Int, Ostrel" gives "Int".
    const std::string name = Split(Read<std::string>(buffer), ", ").First();
    const std::string json = Read<std::string>(buffer);
    if (const WrappedKind* plain = FindWrappedKind(name)) {
        return {plain->read(json)};
    }
    const Ref<Object> object = RequireWrappedClass(name).Create();
    JsonExtension::PopulateFromJson(*object, json);
    return {object};
}

// The length takes 16 bits, so 65535 bytes is the most. An empty document is written as length 0,
// which LoadBson returns as no document.
void WriteBson(BitBuffer& buffer, ByteView document) {
    if (document.size() > UINT16_MAX) {
        throw ArgumentError("Object exceed max size");
    }
    buffer.Write(static_cast<uint16_t>(document.size()));
    buffer.WriteBytes(document);
}

std::optional<Bytes> LoadBson(BitBuffer& buffer) {
    const auto length = buffer.Read<uint16_t>();
    if (length == 0) {
        return std::nullopt;
    }
    return buffer.ReadBytes(length);
}

void ThrowNoMethod(std::string_view direction, const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free; it is null when demangling
    // fails, and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw ArgumentError(Format("Failed to find {0} method for type {1}", direction, name ? name.get() : type.name()));
}

} // namespace ostrel::NetBufferExtension
