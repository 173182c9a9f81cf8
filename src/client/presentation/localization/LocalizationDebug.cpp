#include "client/presentation/localization/LocalizationDebug.h"

#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"

namespace ostrel {

OSTREL_REFLECT(LocalizationDebug) {
    OSTREL_FIELDS(windowID, windowRect, languageLabel, buttonTemplate);
}

void LocalizationDebug::OnStart() {
    for (const Language language : EnumValues<Language>()) {
        const Ref<SceneObject> button = buttonTemplate->Instantiate(buttonTemplate->Parent().Get());
        button->SetName(EnumName(language));
        button->SetActive(true);
        button->FindInChildren<Text>()->SetText(EnumName(language));
        button->Find<Button>()->Clicked.Add(this, [language] { Localization::Instance().SetLanguage(language); });
    }
    Localization::Instance().LanguageChanged.Add(this, &LocalizationDebug::ShowLanguage);
    ShowLanguage();
    Place();
}

void LocalizationDebug::OnDrag(PointerEvent& event) {
    const LayoutRect& rect = Rectangle();
    const Vector2 moved = rect.ScreenToLocal(event.position) - rect.ScreenToLocal(event.position - event.delta);
    windowRect = Rect::FromSize(windowRect.min + Vector2(moved.x, -moved.y), windowRect.Size());
    Place();
}

void LocalizationDebug::Place() const {
    Rectangle().SetAnchoredPosition({windowRect.min.x, -windowRect.min.y});
    Rectangle().SetSize(windowRect.Size());
}

void LocalizationDebug::ShowLanguage() {
    languageLabel->SetText(EnumName(Localization::Instance().Language()));
}

} // namespace ostrel
