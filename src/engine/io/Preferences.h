#pragma once

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/io/BackgroundFile.h"

#include <functional>

namespace ostrel {

/// The player's small typed settings, in one file of the data folder. A key that is absent or holds another type
/// gives the fallback, and a damaged file reads as empty. They are written by `Save`, on a thread of their own, and
/// the last written is on disk after a quit in order.
class Preferences : public Service<Preferences> {
public:
    Preferences();
    ~Preferences();

    bool HasKey(std::string_view key) const { return entries.Find(key) != nullptr; }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, Json::OfInt(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, Json::OfReal(value)); }
    void SetString(std::string_view key, std::string_view value) { Set(key, Json::OfText(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();
    void DeleteKeysWhere(const std::function<bool(std::string_view key)>& doomed);

    /// Writes what has changed without waiting for the disk. A failure is logged, and the next call tries again.
    void Save();
    /// Waits until what `Save` wrote last is on disk, as a quit does.
    void Flush() { file.Flush(); }
    /// Any thread may ask.
    WriteReport Report() const { return file.Report(); }
    const Path& Location() const { return path; }

private:
    const Json* Find(std::string_view key, Json::Kind kind) const;
    void Set(std::string_view key, Json value);

    Path path;
    Json entries{Json::Kind::Object};
    bool changed = false;
    BackgroundFile file;
};

} // namespace ostrel
