#pragma once

#include "client/presentation/localization/Language.h"
#include "engine/core/Color.h"
#include "engine/io/Asset.h"
#include "engine/ui/Text.h"

namespace ostrel {

/// How a text is set in each language. The typeface is not part of it: the font finds one for each character.
class TextStyle : public Asset {
    OSTREL_OBJECT(TextStyle, Asset)
public:
    struct Style {
        int fontSize = 22;
        int resizeMinSize = 11;
        int resizeMaxSize = 22;
        FontStyle fontStyle = FontStyle::Normal;
        Color color = Color::White();
        OSTREL_STRUCT(fontSize, resizeMinSize, resizeMaxSize, fontStyle, color)
    };

    struct Group {
        LanguageFlag languageFlag = LanguageFlag::ENU;
        Style style;
        OSTREL_STRUCT(languageFlag, style)
    };

    /// That of the current language.
    void ApplyStyle(Text& text) const;

private:
    bool enableColor = false;
    bool enableFontStyle = false;
    bool enableResize = false;
    List<Group> groups;
};

} // namespace ostrel
