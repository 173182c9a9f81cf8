/*
 * Converts between BSON bytes and the engine's data types with libbson. Reading recurses through
 * nested documents, builds a `Json` tree and throws `DataError` on input that it cannot take.
 * Writing keeps a stack of open documents: closing one puts its bytes in `result` and, if another
 * is still open, appends them to that one, so the outermost close leaves the whole there.
 */
#include "engine/io/Bson.h"

#include <bson/bson.h>
#include <deque>
#include <utility>

namespace ostrel {

namespace {

// The root counts as 1, so a document at depth 64 is read and one at 65 is refused, which bounds
// the recursion.
constexpr int deepestNesting = 64;

Json ParseDocument(ByteView bytes, bool isArray, int depth);

Json ParseElement(const bson_iter_t& element, int depth) {
    uint32_t length = 0;
    const uint8_t* nested = nullptr;
    switch (bson_iter_type(&element)) {
    case BSON_TYPE_NULL:
        return {};
    case BSON_TYPE_BOOL:
        return Json::OfBool(bson_iter_bool(&element));
    case BSON_TYPE_INT32:
    // Both widths become the same kind of number, so the tree does not tell which one the bytes
    // held.
    case BSON_TYPE_INT64:
        return Json::OfInt(bson_iter_as_int64(&element));
    case BSON_TYPE_DOUBLE:
        return Json::OfReal(bson_iter_double(&element));
    case BSON_TYPE_UTF8: {
        const char* text = bson_iter_utf8(&element, &length);
        return Json::OfText({text, length});
    }
    case BSON_TYPE_DOCUMENT:
        // `nested` points into the parent's bytes, so these must stay in place until the parse is
        // done.
        bson_iter_document(&element, &length, &nested);
        return ParseDocument({nested, length}, false, depth + 1);
    case BSON_TYPE_ARRAY:
        bson_iter_array(&element, &length, &nested);
        return ParseDocument({nested, length}, true, depth + 1);
    default:
        throw DataError("Unsupported BSON element");
    }
}

Json ParseDocument(ByteView bytes, bool isArray, int depth) {
    if (depth > deepestNesting) {
        throw DataError("BSON is nested too deeply");
    }
    bson_t document;
    bson_iter_t element;
    // The document only borrows the bytes and needs no destroying. An empty view is refused before
    // its pointer is used.
    if (bytes.empty() || !bson_init_static(&document, bytes.data(), bytes.size()) ||
        !bson_iter_init(&element, &document)) {
        throw DataError("Malformed BSON document");
    }
    Json json(isArray ? Json::Kind::Array : Json::Kind::Object);
    while (bson_iter_next(&element)) {
        json.Add(ParseElement(element, depth), isArray ? "" : bson_iter_key(&element));
    }
    // The iterator stops in the same way at the end and at a corrupt element; only the error
    // offset tells them apart.
    if (element.err_off != 0) {
        throw DataError("Malformed BSON element");
    }
    return json;
}

class BsonWriter final : public DataWriter {
public:
    BsonWriter() : DataWriter({}) {}
    // Documents are still open here if writing threw halfway; those that were closed have been
    // destroyed by `End`.
    ~BsonWriter() override {
        for (Level& level : levels) {
            bson_destroy(&level.document);
        }
    }

    void Null() override { Append(bson_append_null); }
    void Bool(bool value) override { Append(bson_append_bool, value); }
    void Int(int32_t value) override { Append(bson_append_int32, value); }
    void Long(int64_t value) override { Append(bson_append_int64, value); }
    void Unsigned(uint64_t value) override {
        // BSON's integers are signed, so 2^63 - 1 is the largest that passes and 2^63 throws.
        if (!std::in_range<int64_t>(value)) {
            throw ArgumentError("BSON has no integer so large");
        }
        Long(static_cast<int64_t>(value));
    }
    void Float(float value) override { Double(value); }
    void Double(double value) override { Append(bson_append_double, value); }
    void Text(std::string_view value) override {
        // An empty view may hold a null pointer, which libbson would write as a null and not as
        // text.
        Append(bson_append_utf8, value.empty() ? "" : value.data(), static_cast<int>(value.size()));
    }

    void BeginArray() override { Begin(true); }
    void EndArray() override { End(); }
    void BeginObject() override { Begin(false); }
    void Key(std::string_view name) override { levels.back().key = name; }
    void EndObject() override { End(); }

    Bytes result;

private:
    struct Level {
        bson_t document;
        bool isArray = false;
        int count = 0;
        std::string key;
    };

    template <class Function, class... Args>
    void Append(Function append, Args... args) {
        if (levels.empty()) {
            throw ArgumentError("A BSON document must be an object or an array");
        }
        Level& level = levels.back();
        if (level.isArray) {
            // BSON stores an array as a document keyed by decimal index, so the third element gets
            // the key 2.
            level.key = std::to_string(level.count++);
        }
        if (!append(&level.document, level.key.data(), static_cast<int>(level.key.size()), args...)) {
            throw ArgumentError("Cannot write the BSON element " + level.key);
        }
    }

    void Begin(bool isArray) {
        Level& level = levels.emplace_back();
        level.isArray = isArray;
        bson_init(&level.document);
    }

    void End() {
        Level& level = levels.back();
        const bool isArray = level.isArray;
        const uint8_t* first = bson_get_data(&level.document);
        // The bytes are copied out before the document that owns them is destroyed. The level is
        // popped before the append below, so that this reaches the parent, under the key or index
        // that is due there.
        result.assign(first, first + level.document.len);
        bson_destroy(&level.document);
        levels.pop_back();

        bson_t finished;
        // `finished` is a view of `result`; the append copies it into the parent, so the parent's
        // own close may overwrite `result`.
        if (!levels.empty() && bson_init_static(&finished, result.data(), result.size())) {
            Append(isArray ? bson_append_array : bson_append_document, &finished);
        }
    }

    std::deque<Level> levels; // A document must not move.
};

} // namespace

// The bytes of an array and an object have the same form, so the caller must say which the root
// is.
Json ParseBson(ByteView bytes, bool rootIsArray) {
    return ParseDocument(bytes, rootIsArray, 1);
}

Bytes WriteBson(const std::function<void(DataWriter&)>& write) {
    BsonWriter writer;
    write(writer);
    // `write` must close all that it opens, as `result` holds the document closed last and stays
    // empty if there was none.
    return std::move(writer.result);
}

} // namespace ostrel
