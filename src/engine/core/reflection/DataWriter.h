#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ostrel {

struct WriteOptions {
    bool enumNames = false;
    /// Adds "$type" to an object that is not of its declared type.
    bool typeNames = false;
    bool indented = false;

    bool operator==(const WriteOptions&) const = default;
};

/// Receives a document piece by piece, so that a save needs no tree. JSON and BSON each have one.
class DataWriter {
public:
    explicit DataWriter(WriteOptions options) : options(options) {}
    virtual ~DataWriter() = default;

    virtual void Null() = 0;
    virtual void Bool(bool value) = 0;
    virtual void Int(int32_t value) = 0;
    virtual void Long(int64_t value) = 0;
    virtual void Unsigned(uint64_t value) = 0;
    virtual void Float(float value) = 0;
    virtual void Double(double value) = 0;
    virtual void Text(std::string_view value) = 0;

    virtual void BeginArray() = 0;
    virtual void EndArray() = 0;
    virtual void BeginObject() = 0;
    virtual void Key(std::string_view name) = 0;
    virtual void EndObject() = 0;

    /// Whether it writes text that `Capture` and `Copy` can take apart and put back together.
    virtual bool KeepsText() const { return false; }
    /// The text that it would write for what `write` writes, which is written nowhere.
    virtual std::string Capture(const std::function<void(DataWriter&)>& write) const;
    /// Writes a value that `Capture` gave, with the same options.
    virtual void Copy(std::string_view text);

    const WriteOptions options;
};

} // namespace ostrel
