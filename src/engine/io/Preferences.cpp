/*
 * Holds typed settings as one JSON object in memory, read at construction and written back as
 * indented text. Setters and deletions touch only that object and raise `changed`. `Save` turns
 * the flag into a background write, and the destructor calls it a last time.
 */
#include "engine/io/Preferences.h"

#include "engine/core/reflection/Serialization.h"
#include "engine/io/JsonText.h"

namespace ostrel {

Preferences::Preferences()
    : path(App().DataFolder() / "Preferences.json"), file(App().HeldDataFolder(), "Preferences.json") {
    // Parsing ends before `entries` is touched, so a text that does not parse leaves the object
    // empty.
    try {
        if (const OptionalString text = ReadFile(path)) {
            const Json stored = ParseJson(*text);
            entries.Children() = stored.AsObject();
            file.SetOnDisk(*text);
        }
    } catch (const Exception& error) {
        Log::Error("{0}: {1}", path.string(), error.what());
    }
}

Preferences::~Preferences() {
    Save();
}

const Json* Preferences::Find(std::string_view key, Json::Kind kind) const {
    const Json* entry = entries.Find(key);
    return entry && entry->GetKind() == kind ? entry : nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* entry = Find(key, Json::Kind::Int);
    // A stored number too big for `int`, such as 3000000000 where that has 32 bits, gives the
    // fallback instead of wrapping.
    return entry && std::in_range<int>(entry->AsInt()) ? static_cast<int>(entry->AsInt()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json* entry = Find(key, Json::Kind::Real);
    return entry ? static_cast<float>(entry->AsReal()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* entry = Find(key, Json::Kind::Text);
    return entry ? entry->AsText() : std::string(fallback);
}

void Preferences::Set(std::string_view key, Json value) {
    entries.Set(key, std::move(value));
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    entries.Remove(key);
    changed = true;
}

void Preferences::DeleteAll() {
    entries.Children().Clear();
    changed = true;
}

void Preferences::DeleteKeysWhere(const std::function<bool(std::string_view key)>& doomed) {
    // `DeleteKey` raises the flag even for an absent key; here it is raised only when an entry
    // went.
    if (entries.Children().RemoveWhere([&](const Json& entry) { return doomed(entry.Name()); }) > 0) {
        changed = true;
    }
}

void Preferences::Save() {
    // The flag is cleared before the write has succeeded, so it is `file.Failed()` that makes an
    // unchanged store write again after a failure.
    if (!std::exchange(changed, false) && !file.Failed()) {
        return;
    }
    file.Write(WriteJson([&](DataWriter& writer) { WritePlain(entries, writer); }, {.indented = true}));
}

} // namespace ostrel
