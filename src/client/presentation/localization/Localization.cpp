/*
 * Turns text keys and IDs into strings of the current language. A key leads through
 * `keyDictionary` to an ID, and the ID through `valueDictionary` to the text. The language picks
 * the table of values and is handed to the registered sprite container, which is loaded only when
 * a sprite is asked for. A switch reloads the values, marks the sprites stale and then raises
 * `LanguageChanged`, so that listeners can read again.
 */
#include "client/presentation/localization/Localization.h"

#include "client/presentation/localization/LocalizedSprites.h"
#include "engine/io/Preferences.h"
#include "gamedata/DataManager.h"
#include "gamedata/rows/TranslationRows.h"

namespace ostrel {

namespace {

constexpr std::string_view keyTablePath = "Client/Languages_Key";

constexpr std::string_view constantKeys[] = {
#define OSTREL_TEXT_KEY(key) #key,
#include "client/presentation/localization/TextKeys.inc"
#undef OSTREL_TEXT_KEY
};

// In the order of `Language`, whose value is the index: ENU is 3, hence "en-US".
constexpr std::array<std::string_view, Localization::LanguageNumber> cultures = {"zh-CN", "zh-TW", "ja-JP", "en-US",
                                                                                 "fr-FR", "de-DE", "es-ES", "pt-PT"};

} // namespace

Localization::Localization() {
    UpdateDataWithBundle();
}

OptionalString Localization::Get(int id) const {
    const std::string* text = valueDictionary.Find(id);
    return text ? OptionalString(*text) : std::nullopt;
}

OptionalString Localization::Get(std::string_view key) const {
    const int* id = keyDictionary.Find(key);
    return id ? Get(*id) : std::nullopt;
}

void Localization::SetLanguage(ostrel::Language) {
    InitLanguage();
    Preferences::Instance().SetInt(LanguagePrefsKey, static_cast<int>(language));
    LoadValues();
    // The values and this flag must be renewed before the event, as its listeners ask for texts
    // and sprites at once.
    spriteContainerLoaded = false;
    LanguageChanged();
}

std::string_view Localization::CurrentCulture() const {
    const auto index = static_cast<size_t>(language);
    if (index >= cultures.size()) {
        throw InvalidOperationError("Unhandled language");
    }
    return cultures[index];
}

void Localization::UpdateDataWithBundle() {
    LoadKeys();
    LoadValues();
}

Ref<Sprite> Localization::GetSprite(std::string_view name) {
    // The flag is set even without a container, so the error is logged once until a container is
    // set or the language is switched.
    if (!std::exchange(spriteContainerLoaded, true)) {
        if (spriteContainer) {
            spriteContainer->Load(language);
        } else {
            Log::Error("Sprite container is null");
        }
    }
    return spriteContainer ? spriteContainer->GetSprite(GetLocalizedImageName(name)) : nullptr;
}

void Localization::SetSpriteContainer(Weak<LocalizedSpriteContainer> value) {
    spriteContainer = std::move(value);
    spriteContainerLoaded = false;
}

std::string Localization::GetLocalizedImageName(std::string_view name) {
    return Format("{0}-{1}", name, Language::ENU);
}

List<Language> Localization::ConvertLanguageFlag(LanguageFlag flags) {
    // ENU is 3 in `Language`, and 1 << 3 is 8, its `LanguageFlag`. This holds only while both
    // enums list the languages in the same order.
    return EnumValues<ostrel::Language>().Where(
        [=](ostrel::Language candidate) { return HasFlag(flags, LanguageFlag(1 << static_cast<int>(candidate))); });
}

void Localization::LoadKeys() {
    keyDictionary.Clear();
    for (const std::string_view key : constantKeys) {
        // The count before adding is the key's position in TextKeys.inc, which is also its value
        // in the `TranslationID` enum.
        keyDictionary.Add(key, keyDictionary.Count());
    }
    if (const auto table = DataManager::Instance().Load<TranslationKeyContainer>(keyTablePath)) {
        for (const TranslationKey& row : table->Keys) {
            // A row may repeat a known key with the same ID. With another ID, the first one stays.
            if (!keyDictionary.TryAdd(row.key, row.id) && keyDictionary.At(row.key) != row.id) {
                Log::Error("{0}: the key {1} has two IDs", keyTablePath, row.key);
            }
        }
    }
}

void Localization::LoadValues() {
    valueDictionary.Clear();
    const std::string path = Format("Client/Languages_{0}", language);
    if (const auto table = DataManager::Instance().Load<TranslationValueContainer>(path)) {
        for (const TranslationValue& row : table->Values) {
            if (!valueDictionary.TryAdd(row.id, row.value)) {
                Log::Error("{0}: the ID {1} has two texts", path, row.id);
            }
        }
    }
}

} // namespace ostrel
