/*
 * Checks how texts are found, how the language is switched, how the debug window does so and how a
 * text style is applied. The tests share the Localization singleton, which the fixture holds by
 * reference over a small set of game data. The same text can be reached by its number or by its
 * key, and replacing the loaded data changes what both lead to.
 */
#include "client/presentation/localization/Localization.h"

#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/ui/Text.h"
#include "gamedata/DataManager.h"
#include "gamedata/rows/TranslationRows.h"
#include "support/InterfaceTest.h"

namespace ostrel {

namespace {

// The text files hold these numbers, so a key put into the middle of the list would shift every text after it.
static_assert(TranslationID::ProgressErrorTitle == 223 && TranslationID::Shop_NotEnoughGold == 890);

struct LocalizationTest : InterfaceTest {
    LocalizationTest() : InterfaceTest({"fixtures/small-zoo"}) {}

    Localization& texts = Localization::Instance();
};

TEST_F(LocalizationTest, FindsTextsByIdAndByKey) {
    EXPECT_EQ(texts.Get(TranslationID::Loading), "Loading");
    EXPECT_EQ(texts.Get("Mail_ShowTime_minute"), "{0} minutes ago");
    EXPECT_EQ(texts.Get("Bush_L1_Name"), "Sprig");
    EXPECT_EQ(Localized(TranslationID::Mail_ShowTime_minute, 5), "5 minutes ago");
    // A text that doesn't exist comes back as an empty result, so callers can test for it.
    EXPECT_FALSE(texts.Get(891) || texts.Get("NoSuchKey") || texts.Get("OK"));
}

TEST_F(LocalizationTest, EverySwitchYieldsEnglishAndOnlyASwitchIsAnnounced) {
    int changes = 0;
    texts.LanguageChanged.Add(Action([&] { ++changes; }));
    // Loading is the text with number 637. The new data replaces the old as a whole and isn't
    // merged into it, so Bush_L1_Name is gone afterwards.
    DataManager::Instance().PreLoad("Client/Languages_ENU", TranslationValueContainer::StaticType(),
                                    R"({"Values": [{"id": 637, "value": "Nearly there"}]})");
    texts.UpdateDataWithBundle();
    EXPECT_EQ(texts.Get("Loading"), "Nearly there");
    EXPECT_FALSE(texts.Get("Bush_L1_Name"));

    texts.SetLanguage(Language::FRA);
    // The count is 1 after both steps, so the update from the bundle was not announced and the
    // switch was.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(texts.CurrentCulture(), "en-US");
    // The key is spelled out, so renaming it in the code, which would lose a choice already
    // stored, fails here.
    EXPECT_EQ(Preferences::Instance().GetInt("Ostrel.Kesh.Language"), 3);
    // The flags are bits: 9 is 8 + 1, so two languages come out.
    EXPECT_THAT(Localization::ConvertLanguageFlag(LanguageFlag(9)), ElementsAre(Language::CHS, Language::ENU));
}

TEST_F(LocalizationTest, TheDebugWindowIsDraggedAndSwitchesTheLanguage) {
    const Weak<SceneObject> window = Show(R"({"extends": "Menu/LocalizationDebug"})");
    const Vector2 title = ScreenPointOf(window->FindChild("Title"));
    Drag(title, title + Vector2(200, -200));
    EXPECT_THAT(ScreenPointOf(window->FindChild("Title")) - title, IsAbout(200, -200));

    // The button is looked up after the drag because it has moved along with the window.
    Tap(ScreenPointOf(window->FindChild("Buttons/FRA")));
    EXPECT_TRUE(Preferences::Instance().HasKey(Localization::LanguagePrefsKey));
}

TEST_F(LocalizationTest, ATextStyleSetsWhatItEnablesForTheCurrentLanguage) {
    // Only the font style is enabled by name. The size of 30 applies without a switch of its own,
    // while the red colour does not.
    Resources::Instance().Provide("Styles/Title", R"({"enableFontStyle": true, "groups": [
        {"languageFlag": "ENU", "style": {"fontSize": 30, "fontStyle": "BoldAndItalic", "color": "#ff0000"}}]})");
    const Weak<Text> label =
        Show(R"({"Text": {"text": "Hi"}, "TextStyleLocalize": {"textStyle": "Styles/Title"}})")->Find<Text>();
    EXPECT_EQ(label->FontSize(), 30);
    EXPECT_EQ(label->FontStyle(), FontStyle::BoldAndItalic);
    EXPECT_EQ(label->Color(), Color::White()); // its colour is not enabled

    Resources::Instance().Provide("Styles/Chinese",
                                  R"({"groups": [{"languageFlag": "CHS", "style": {"fontSize": 9}}]})");
    const Weak<Text> other =
        Show(R"({"Text": {}, "TextStyleLocalize": {"textStyle": "Styles/Chinese"}})")->Find<Text>();
    // The style has an entry for Chinese only and the current language is English, so the label
    // keeps its size of 22 and a warning is logged.
    EXPECT_EQ(other->FontSize(), 22);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Invalid language")));
}

} // namespace

} // namespace ostrel
