/*
 * Makes a button for each `Language` value from a template, and keeps a label on the language that
 * `Localization` really holds, refreshed through `LanguageChanged` rather than by the click
 * itself.
 */
#include "client/presentation/localization/LocalizationDebug.h"

#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"

namespace ostrel {

OSTREL_REFLECT(LocalizationDebug) {
    OSTREL_FIELDS(languageLabel, buttonTemplate);
}

void LocalizationDebug::OnStart() {
    for (const Language language : EnumValues<Language>()) {
        const Ref<SceneObject> button = buttonTemplate->Instantiate(buttonTemplate->Parent().Get());
        button->SetName(EnumName(language));
        // The template is inactive, so its copy has to be switched on.
        button->SetActive(true);
        button->FindInChildren<Text>()->SetText(EnumName(language));
        button->Find<Button>()->Clicked.Add(this, [language] { Localization::Instance().SetLanguage(language); });
    }
    Localization::Instance().LanguageChanged.Add(this, &LocalizationDebug::ShowLanguage);
    // The event tells only of later switches, so the label is first filled here.
    ShowLanguage();
    DebugWindow::OnStart();
}

void LocalizationDebug::ShowLanguage() {
    languageLabel->SetText(EnumName(Localization::Instance().Language()));
}

} // namespace ostrel
