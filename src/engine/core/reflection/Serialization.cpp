/*
 * Turns JSON nodes into built-in values and back, and writes whole objects to a `DataWriter`.
 * `ReadData` and `WriteData` end their recursion in the `ReadPlain` and `WritePlain` overloads
 * here, and text or counts that do not fit raise a `DataError`. `WriteObject` handles objects: it
 * writes the fields through the object's `Type`, or copies the text that a `KeepsWrittenText`
 * object holds from an earlier write with the same options and declared type.
 */
#include "engine/core/reflection/Serialization.h"

#include "engine/core/Format.h"

namespace ostrel {

namespace {

// The order matches the pointers and values handed to `ReadAxes` and `WriteAxes`. Both index this
// array by position, so they can take at most three axes.
constexpr std::string_view axisNames[] = {"x", "y", "z"};
constexpr std::string_view typeNameKey = "$type";

/// Fills `numbers` from an array of at least `required` numbers; the rest keep their values.
void ReadNumbers(std::initializer_list<float*> numbers, int required, const Json& json) {
    const List<Json>& elements = json.AsArray();
    // The upper limit is the number of targets, which keeps the indexing below in bounds. For a
    // `Vector3`, [4, 5] sets x and y and leaves z as it was, while one number or four throw.
    if (elements.Count() < required || elements.Count() > std::ssize(numbers)) {
        throw DataError(Format("expected {0} to {1} numbers", required, numbers.size()));
    }
    for (int i = 0; i < elements.Count(); ++i) {
        ReadPlain(*numbers.begin()[i], elements[i]);
    }
}

void ReadAxes(std::initializer_list<float*> axes, const Json& json) {
    if (!json.IsObject()) {
        return ReadNumbers(axes, 2, json);
    }
    // Only the axes that the object names are set: {"y": 3} changes y and keeps x.
    for (size_t i = 0; i < axes.size(); ++i) {
        if (const Json* member = json.Find(axisNames[i])) {
            ReadPlain(*axes.begin()[i], *member);
        }
    }
}

void WriteAxes(std::initializer_list<float> axes, DataWriter& writer) {
    writer.BeginObject();
    for (size_t i = 0; i < axes.size(); ++i) {
        writer.Key(axisNames[i]);
        writer.Float(axes.begin()[i]);
    }
    writer.EndObject();
}

template <class T>
T Parsed(const Json& json, std::string_view description) {
    const std::optional<T> value = T::Parse(json.AsText());
    if (!value) {
        throw DataError(Format("\"{0}\" is not {1}", json.AsText(), description));
    }
    return *value;
}

} // namespace

void ReadPlain(bool& value, const Json& json) {
    value = json.AsBool();
}

void ReadPlain(uint64_t& value, const Json& json) {
    value = json.AsUnsigned();
}

void ReadPlain(float& value, const Json& json) {
    value = static_cast<float>(json.AsReal());
}

void ReadPlain(double& value, const Json& json) {
    value = json.AsReal();
}

void ReadPlain(std::string& value, const Json& json) {
    value = json.AsText();
}

void ReadPlain(Vector2& value, const Json& json) {
    if (json.IsArray() || json.IsObject()) {
        return ReadAxes({&value.x, &value.y}, json);
    }
    ReadPlain(value.x, json);
    value.y = value.x;
}

void ReadPlain(Vector3& value, const Json& json) {
    ReadAxes({&value.x, &value.y, &value.z}, json);
}

void ReadPlain(Rect& value, const Json& json) {
    Vector2 corner;
    Vector2 size;
    ReadNumbers({&corner.x, &corner.y, &size.x, &size.y}, 4, json);
    value = Rect::FromSize(corner, size);
}

void ReadPlain(Color& value, const Json& json) {
    // An array starts from white because three numbers are enough: [1, 0, 0] takes its alpha from
    // `Color::White()`, not from the old value.
    value = json.IsArray() ? Color::White() : Parsed<Color>(json, "a colour");
    if (json.IsArray()) {
        ReadNumbers({&value.r, &value.g, &value.b, &value.a}, 3, json);
    }
}

void ReadPlain(DateTime& value, const Json& json) {
    value = Parsed<DateTime>(json, "a date");
}

void ReadPlain(TimeSpan& value, const Json& json) {
    value = Parsed<TimeSpan>(json, "a time span");
}

void ReadPlain(Json& value, const Json& json) {
    value = json;
}

// A number needs only to lie within `min` and `max`, while a text has to be known to `info` as
// well. The caller gives the range, since values travel here as `int64_t` and its enum may be
// narrower.
int64_t ReadEnum(const EnumInfo& info, const Json& json, int64_t min, int64_t max) {
    if (!json.IsText()) {
        return json.AsInt(min, max);
    }
    const std::optional<int64_t> value = info.Parse(json.AsText());
    if (!value || *value < min || *value > max) {
        throw DataError(Format("\"{0}\" is no {1}", json.AsText(), info.Name()));
    }
    return *value;
}

const Type* ReadTypeName(const Type& declared, const Json& json, const ReadContext& context) {
    const Json* name = context.options.typeNames ? json.Find(typeNameKey) : nullptr;
    if (!name) {
        return nullptr;
    }
    const Type* named = Type::Find(name->AsText());
    // The name has to be registered, open to documents, and either `declared` itself or derived
    // from it. The last condition keeps the caller's cast to the declared class valid.
    if (!named || !named->nameable || !named->IsA(declared)) {
        throw DataError(Format("\"{0}\" is not allowed as a {1}", name->AsText(), declared.Name()));
    }
    return named;
}

void WritePlain(bool value, DataWriter& writer) {
    writer.Bool(value);
}

void WritePlain(uint64_t value, DataWriter& writer) {
    writer.Unsigned(value);
}

void WritePlain(float value, DataWriter& writer) {
    writer.Float(value);
}

void WritePlain(double value, DataWriter& writer) {
    writer.Double(value);
}

void WritePlain(const std::string& value, DataWriter& writer) {
    writer.Text(value);
}

void WritePlain(Vector2 value, DataWriter& writer) {
    WriteAxes({value.x, value.y}, writer);
}

void WritePlain(Vector3 value, DataWriter& writer) {
    WriteAxes({value.x, value.y, value.z}, writer);
}

void WritePlain(const Rect& value, DataWriter& writer) {
    // Width and height are written, not the far corner, to match `ReadPlain`: min (10, 20) and max
    // (40, 60) become [10, 20, 30, 40].
    WriteData(List<float>{value.min.x, value.min.y, value.Width(), value.Height()}, writer);
}

void WritePlain(Color value, DataWriter& writer) {
    WriteData(List<float>{value.r, value.g, value.b, value.a}, writer);
}

void WritePlain(DateTime value, DataWriter& writer) {
    writer.Text(value.ToString());
}

void WritePlain(TimeSpan value, DataWriter& writer) {
    writer.Text(value.ToString());
}

void WritePlain(const Json& value, DataWriter& writer) {
    switch (value.GetKind()) {
    case Json::Kind::Null:
        return writer.Null();
    case Json::Kind::Bool:
        return writer.Bool(value.AsBool());
    case Json::Kind::Int:
        return writer.Long(value.AsInt());
    case Json::Kind::Unsigned:
        return writer.Unsigned(value.AsUnsigned());
    case Json::Kind::Real:
        return writer.Double(value.AsReal());
    case Json::Kind::Text:
        return writer.Text(value.AsText());
    case Json::Kind::Array:
        return WriteData(value.AsArray(), writer);
    case Json::Kind::Object:
        writer.BeginObject();
        for (const Json& member : value.AsObject()) {
            writer.Key(member.Name());
            WritePlain(member, writer);
        }
        return writer.EndObject();
    }
}

void WriteEnum(const EnumInfo& info, int64_t value, DataWriter& writer) {
    // The name is empty when names are switched off and also when the value has none. Either way
    // the number is written, which `ReadEnum` takes too.
    const std::string_view name = writer.options.enumNames ? info.NameOf(value) : std::string_view();
    if (!name.empty()) {
        writer.Text(name);
    } else if (std::in_range<int32_t>(value)) {
        writer.Int(static_cast<int32_t>(value));
    } else {
        writer.Long(value);
    }
}

// The default for writers without text. `WriteObject` asks `KeepsText()` before it calls this or
// `Copy`, so a writer that answers true has to override both.
std::string DataWriter::Capture(const std::function<void(DataWriter&)>&) const {
    throw InvalidOperationError("This writer keeps no text");
}

void DataWriter::Copy(std::string_view) {
    throw InvalidOperationError("This writer keeps no text");
}

namespace {

/// How many objects this thread has written, so that a kept text can tell whether it holds any.
thread_local uint64_t objectsWritten = 0;

void WriteFieldsOf(const Object& object, const Type& declared, DataWriter& writer) {
    ++objectsWritten;
    const Type& type = object.GetType();
    writer.BeginObject();
    // Written only where the object's class differs from the declared one, because without a name
    // `ReadHandle` can make only the declared class.
    if (writer.options.typeNames && &type != &declared) {
        writer.Key(typeNameKey);
        writer.Text(type.Name());
    }
    type.WriteFields(&object, writer);
    writer.EndObject();
}

} // namespace

void WriteObject(const Object& object, const Type& declared, DataWriter& writer) {
    const auto* keeper = dynamic_cast<const KeepsWrittenText*>(&object);
    if (!keeper || !keeper->MayKeepWrittenText() || !writer.KeepsText()) {
        return WriteFieldsOf(object, declared, writer);
    }
    std::optional<KeepsWrittenText::Written>& written = keeper->written;
    // Kept text serves only the same options and declared type. An object written as its own class
    // has no "$type" but may get one under a base class, and enum names come and go with the
    // options.
    if (!written || written->options != writer.options || written->declared != &declared) {
        const uint64_t before = objectsWritten;
        std::string text = writer.Capture([&](DataWriter& part) { WriteFieldsOf(object, declared, part); });
        const bool holdsOthers = objectsWritten > before + 1;
        if (holdsOthers) {
            written.reset();
            // The captured text is right for this one write, so it is copied without going through
            // the fields a second time.
            return writer.Copy(text);
        }
        written = {std::move(text), writer.options, &declared};
    }
    writer.Copy(written->text);
}

} // namespace ostrel
