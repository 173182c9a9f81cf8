#pragma once

#include "client/presentation/localization/Language.h"
#include "client/presentation/localization/TranslationID.h"
#include "engine/core/Application.h"
#include "engine/core/Dictionary.h"

namespace ostrel {

class LocalizedSpriteContainer;
class Sprite;

/// Every text that the player reads, by `TranslationID` or by key. The keys are those of TextKeys.inc, and any more
/// that "Client/Languages_Key" adds for the tables' use. The game ships in English only.
class Localization : public Service<Localization> {
public:
    static constexpr int LanguageNumber = 8;
    static constexpr std::string_view LanguagePrefsKey = "Ostrel.Kesh.Language";

    Localization();

    /// None, silently, for a text that does not exist.
    OptionalString Get(int id) const;
    OptionalString Get(std::string_view key) const;
    /// Every text of the current language, by ID.
    const Dictionary<int, std::string>& Texts() const { return valueDictionary; }

    ostrel::Language Language() const { return language; }
    /// Switches to English, whichever language is asked for.
    void SetLanguage(ostrel::Language wanted);
    void InitLanguage() { language = ostrel::Language::ENU; }
    /// Such as "en-US".
    std::string_view CurrentCulture() const;

    /// Reads both tables again, after `DataManager::PreLoad` has replaced them.
    void UpdateDataWithBundle();

    /// The current language's version of a sprite, or null.
    Ref<Sprite> GetSprite(std::string_view name);
    const Weak<LocalizedSpriteContainer>& SpriteContainer() const { return spriteContainer; }
    void SetSpriteContainer(Weak<LocalizedSpriteContainer> value);

    static std::string GetLocalizedImageName(std::string_view name);
    static List<ostrel::Language> ConvertLanguageFlag(LanguageFlag flags);
    /// Such as "Language.ENU".
    template <NamedEnum T>
    static std::string GetEnumKey(T value) {
        return Format("{0}.{1}", DescribeEnum(value).Name(), value);
    }

    Event<> LanguageChanged;

private:
    void LoadKeys();
    void LoadValues();

    Dictionary<std::string, int> keyDictionary;
    Dictionary<int, std::string> valueDictionary;
    ostrel::Language language = ostrel::Language::ENU;
    Weak<LocalizedSpriteContainer> spriteContainer;
    bool spriteContainerLoaded = false;
};

/// The text of an ID or a key, with its placeholders filled where there are arguments. Empty when it does not exist.
template <class IdOrKey, class... Args>
std::string Localized(const IdOrKey& text, const Args&... args) {
    const std::string pattern = Localization::Instance().Get(text).value_or("");
    return sizeof...(args) == 0 ? pattern : Format(pattern, args...);
}

} // namespace ostrel
