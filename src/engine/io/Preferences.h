#pragma once

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"

#include <functional>
#include <future>

namespace ostrel {

/// The player's small typed settings, in one file of the data folder. A key that is absent or holds another type
/// gives the fallback, and a damaged file reads as empty. They are written by `Save` and at quit.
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

    /// A failure is logged, and the next call tries again.
    void Save();
    /// The same without waiting for the disk, for what is saved in the middle of play.
    void SaveInBackground();

private:
    const Json* Find(std::string_view key, Json::Kind kind) const;
    void Set(std::string_view key, Json value);
    void AwaitWrite();

    Path path;
    Json entries{Json::Kind::Object};
    bool changed = false;
    /// Whether the write that is under way succeeded.
    std::future<bool> written;
};

} // namespace ostrel
