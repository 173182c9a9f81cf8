/*
 * Fills `Text` components from keys, bound values and styles, and renews them when the language
 * changes. `LocalizedText` subscribes to `LanguageChanged` in `OnStart` and then calls
 * `OnLocalize` itself, so the first fill and later switches share one path. The two binders get
 * their values through `SetText`. On a switch, `LocalizeTextBinder` formats its own copy of the
 * value again, while `CultureTextBinder` calls `UpdateTarget` on its binding.
 */
#include "client/presentation/localization/LocalizedTexts.h"

#include "client/presentation/localization/Localization.h"
#include "client/presentation/localization/TextStyle.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace ostrel {

namespace {

/// Warns, and gives none, for a key that has no text.
OptionalString TextOf(const std::string& key, const SceneObject& user) {
    if (key.empty()) {
        Log::WarningAt(&user, "Key is empty");
        return std::nullopt;
    }
    const OptionalString text = Localization::Instance().Get(key);
    if (!text) {
        Log::WarningAt(&user, "Invalid key {0}", key);
    }
    return text;
}

} // namespace

OSTREL_REFLECT(LocalizedText) {}

void LocalizedText::OnStart() {
    Localization::Instance().LanguageChanged.Add(this, &LocalizedText::OnLocalize);
    OnLocalize();
}

Text& LocalizedText::Target() const {
    return *Node().Find<Text>();
}

OSTREL_REFLECT(TextLocalize) {
    OSTREL_FIELDS(key, textStyle);
}

void TextLocalize::OnLocalize() {
    if (const OptionalString text = TextOf(key, Node())) {
        Target().SetText(*text);
        if (textStyle) {
            textStyle->ApplyStyle(Target());
        }
    }
}

OSTREL_REFLECT(TextStyleLocalize) {
    OSTREL_FIELDS(textStyle);
}

void TextStyleLocalize::OnStart() {
    if (!textStyle) {
        Log::ErrorAt(&Node(), "Text style is null");
    }
    // The base subscribes to the event and applies the style for the first time.
    LocalizedText::OnStart();
}

void TextStyleLocalize::OnLocalize() {
    if (textStyle) {
        textStyle->ApplyStyle(Target());
    }
}

OSTREL_REFLECT(TextLoop) {
    OSTREL_FIELDS(key, interval, loopSuffixs);
}

void TextLoop::OnCreate() {
    originStr = Localized(key);
}

void TextLoop::OnLocalize() {
    // This changes only the stored text, which `Loop` shows on its next pass. A key without a text
    // leaves the previous one in place.
    originStr = TextOf(key, Node()).value_or(originStr);
}

Routine TextLoop::Loop() {
    while (!loopSuffixs.IsEmpty()) {
        Target().SetText(loopIndex < 0 ? originStr : originStr + loopSuffixs[loopIndex]);
        co_await Seconds(interval);
        // With 3 suffixes the index runs -1, 0, 1, 2 and back to -1, where the text stands alone.
        // Being a member, it outlives a disable, and the next routine picks up at the same index.
        loopIndex = loopSuffixs.HasIndex(loopIndex + 1) ? loopIndex + 1 : -1;
    }
}

OSTREL_REFLECT(LocalizeTextBinder) {
    OSTREL_FIELDS(path, formatKey, textStyle);
    OSTREL_WRITE_ONLY(Text);
}

void LocalizeTextBinder::CreateBinding() {
    target = RequireControl<Text>();
    if (!target) {
        return;
    }
    Bind(path, "Text");
    // Without a key, the text is the plain value and has no pattern to fetch again.
    if (!formatKey.empty()) {
        Localization::Instance().LanguageChanged.Add(this, &LocalizeTextBinder::OnLocalize);
    }
}

void LocalizeTextBinder::SetText(const Value& newValue) {
    // Kept because a switch of language brings no new value, and `OnLocalize` has to format this
    // one again.
    value = newValue;
    if (formatKey.empty()) {
        target->SetText(value.IsNone() ? "" : value.ToString());
    } else if (const OptionalString pattern = TextOf(formatKey, Node())) {
        // The pattern "Level {0}" with the value 5 gives "Level 5". When the key has no text, the
        // old text stays.
        target->SetText(Format(*pattern, value));
    }
}

void LocalizeTextBinder::OnLocalize() {
    SetText(value);
    if (textStyle) {
        textStyle->ApplyStyle(*target);
    }
}

OSTREL_REFLECT(CultureTextBinder) {
    OSTREL_FIELDS(textSourcePath, textFormatString, colorSourcePath);
    OSTREL_WRITE_ONLY(Text);
}

void CultureTextBinder::CreateBinding() {
    target = RequireControl<Text>();
    if (target) {
        textBinding = Bind(textSourcePath, "Text");
        BindIfSet(colorSourcePath, *target, "Color");
        Localization::Instance().LanguageChanged.Add(this, &CultureTextBinder::OnLocalize);
    }
}

// An empty `textFormatString` counts as "{0}", the value alone.
void CultureTextBinder::SetText(const Value& value) {
    // `Format` writes as "en-US" does, which is the culture of the only language that the game ships in.
    target->SetText(Format(textFormatString.empty() ? "{0}" : textFormatString, value));
}

void CultureTextBinder::OnLocalize() {
    if (IsBound()) {
        textBinding->UpdateTarget();
    }
}

} // namespace ostrel
