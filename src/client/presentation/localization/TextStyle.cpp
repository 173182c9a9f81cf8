/*
 * Gives a `Text` the style of the first group whose flags include the current language: the size
 * in any case, colour and font style only where enabled.
 */
#include "client/presentation/localization/TextStyle.h"

#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(TextStyle) {
    OSTREL_FIELDS(enableColor, enableFontStyle, enableResize, groups);
}

void TextStyle::ApplyStyle(Text& text) const {
    const Language language = Localization::Instance().Language();
    const int index = groups.IndexWhere(
        [=](const Group& group) { return Localization::ConvertLanguageFlag(group.languageFlag).Contains(language); });
    // Without a matching group the text is left as it was.
    if (index < 0) {
        return Log::Warning("Invalid language {0}", language);
    }
    const Style& style = groups[index].style;
    // Resizing starts from the maximum, and `ShrinkToFit` is given the minimum: 22 and 11 by
    // default.
    text.SetFontSize(enableResize ? style.resizeMaxSize : style.fontSize);
    if (enableResize) {
        text.ShrinkToFit(style.resizeMinSize);
    }
    if (enableColor) {
        text.SetColor(style.color);
    }
    if (enableFontStyle) {
        text.SetFontStyle(style.fontStyle);
    }
}

} // namespace ostrel
