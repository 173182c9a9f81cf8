/*
 * Turns JSON text into a `Json` tree, and calls on a `DataWriter` into JSON text, with RapidJSON
 * doing the scanning and the punctuation. On the way in, the reader drives `TreeBuilder`, which
 * adds each value to the innermost open container and can stop the parse by returning false. On
 * the way out, `TextWriter` passes the calls on to a compact or an indenting writer. Both sides
 * convert real numbers themselves, which keeps them exact and apart from integers.
 */
#include "engine/io/JsonText.h"

#include "engine/core/Format.h"

#include <charconv>
#include <cstring>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>

namespace ostrel {

namespace {

// Bounds the reader's recursion, and so the stack that a text can use. The array in `top` counts
// as one level, so 127 containers fit inside each other and the next one is refused.
constexpr size_t deepestNesting = 128;

class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    bool Null() { return Put(Json()); }
    bool Bool(bool value) { return Put(Json::OfBool(value)); }
    bool String(const char* text, size_t length, bool) { return Put(Json::OfText({text, length})); }

    // The library's own conversion of reals is not exact, and can be led out of its tables by a hostile number.
    bool RawNumber(const char* first, size_t length, bool) {
        const std::string_view digits(first, length);
        // Signed is tried first, then unsigned, then real: 9223372036854775808 is one too large
        // for signed and is kept as unsigned, while 18446744073709551616 fits neither and becomes
        // a real.
        if (const std::optional<int64_t> integer = ParseLong(digits)) {
            return Put(Json::OfInt(*integer));
        }
        if (const std::optional<uint64_t> large = ParseUnsignedLong(digits)) {
            return Put(Json::OfUnsigned(*large));
        }
        const std::optional<double> real = ParseDouble(digits);
        return real && Put(Json::OfReal(*real));
    }

    bool Key(const char* text, size_t length, bool) {
        // Copied, because the reader's text lasts only for this call. The next `Put` uses it up.
        key.assign(text, length);
        return true;
    }
    bool StartObject() { return Open(Json::Kind::Object); }
    bool StartArray() { return Open(Json::Kind::Array); }
    bool EndObject(size_t) { return Close(); }
    bool EndArray(size_t) { return Close(); }

    // Only for after a parse that succeeded, when `top` holds the root as its one child.
    Json TakeResult() { return top.Children().TakeFirst(); }

private:
    bool Put(Json value) {
        open.back()->Add(std::move(value), key);
        // Cleared so that the elements of an array do not inherit the name that the array was
        // stored under.
        key.clear();
        return true;
    }
    bool Open(Json::Kind kind) {
        Put(Json(kind));
        // The pointer stays good while the container is open, because its parent gets no further
        // children until it is closed.
        open.push_back(&open.back()->Children().Last());
        return open.size() <= deepestNesting;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    Json top{Json::Kind::Array};
    std::vector<Json*> open{&top};
    std::string key;
};

template <class Writer>
class TextWriter final : public DataWriter {
public:
    TextWriter(rapidjson::StringBuffer& buffer, WriteOptions options)
        : DataWriter(options), buffer(buffer), writer(buffer) {}

    void Null() override { writer.Null(); }
    void Bool(bool value) override { writer.Bool(value); }
    void Int(int32_t value) override { writer.Int(value); }
    void Long(int64_t value) override { writer.Int64(value); }
    void Unsigned(uint64_t value) override { writer.Uint64(value); }
    // Kept apart from `Double`, since widening first would turn 0.1 into 0.10000000149011612.
    void Float(float value) override { Real(value); }
    void Double(double value) override { Real(value); }
    // An empty view may have a null pointer, which the library does not accept.
    void Text(std::string_view value) override { writer.String(value.empty() ? "" : value.data(), value.size()); }
    void BeginArray() override { writer.StartArray(); }
    void EndArray() override { writer.EndArray(); }
    void BeginObject() override { writer.StartObject(); }
    void Key(std::string_view name) override { Text(name); }
    void EndObject() override { writer.EndObject(); }

    // Indented text depends on the depth at which it stands, so a captured part would not fit
    // elsewhere.
    bool KeepsText() const override { return !options.indented; }
    std::string Capture(const std::function<void(DataWriter&)>& write) const override {
        rapidjson::StringBuffer part;
        TextWriter other(part, options);
        write(other);
        return {part.GetString(), part.GetSize()};
    }
    // Takes one complete value, as `Capture` returns it; its syntax is not checked here.
    void Copy(std::string_view text) override {
        // The writer puts the separator, and would then check and copy the text a character at a time.
        writer.RawValue("", 0, rapidjson::kObjectType);
        std::memcpy(buffer.Push(text.size()), text.data(), text.size());
    }

private:
    /// The shortest digits that read back as the same number, and never those of an integer.
    template <class Number>
    void Real(Number value) {
        // Infinity would come out as "inf" below and then get ".0" added.
        if (!std::isfinite(value)) {
            return Raw(Value(value).ToString());
        }
        char buffer[32];
        const std::string digits(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
        // 3 becomes "3.0", so that it reads back as a real; "0.5" and "1e+20" stay as they are.
        Raw(digits.find_first_of(".e") == digits.npos ? digits + ".0" : digits);
    }
    void Raw(const std::string& text) { writer.RawValue(text.data(), text.size(), rapidjson::kNumberType); }

    rapidjson::StringBuffer& buffer;
    Writer writer;
};

} // namespace

Json ParseJson(std::string_view text) {
    using namespace rapidjson;
    // Numbers as strings is what makes the reader call `RawNumber` with the digits.
    constexpr unsigned flags =
        kParseCommentsFlag | kParseTrailingCommasFlag | kParseNanAndInfFlag | kParseNumbersAsStringsFlag;

    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Taken off before parsing, so the columns in error messages do not count the mark.
    text.remove_prefix(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);

    MemoryStream stream(text.data(), text.size());
    TreeBuilder builder;
    const ParseResult result = Reader().Parse<flags>(stream, builder);
    if (result.IsError()) {
        const std::string_view before = text.substr(0, result.Offset());
        // The reader gives this code when the builder returned false, which `Open` does for depth
        // and `RawNumber` for digits that do not convert.
        const bool refused = result.Code() == kParseErrorTermination;
        throw DataError(Format(
            "line {0}, column {1}: {2}", std::ranges::count(before, '\n') + 1, before.size() - before.rfind('\n'),
            refused ? "Nested too deeply, or a number out of range." : GetParseError_En(result.Code())));
    }
    return builder.TakeResult();
}

std::string WriteJson(const std::function<void(DataWriter&)>& write, WriteOptions options) {
    rapidjson::StringBuffer buffer;
    // The library's writers are separate types without virtual calls, so the choice is made once
    // here, by template.
    if (options.indented) {
        TextWriter<rapidjson::PrettyWriter<rapidjson::StringBuffer>> writer(buffer, options);
        write(writer);
    } else {
        TextWriter<rapidjson::Writer<rapidjson::StringBuffer>> writer(buffer, options);
        write(writer);
    }
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace ostrel
