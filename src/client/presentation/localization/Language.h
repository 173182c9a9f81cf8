#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "engine/core/reflection/Macros.h"

namespace ostrel {

OSTREL_ENUM(Language, CHS, CHT, JPN, ENU, FRA, DEU, SPA, POR);

/// A set of languages.
OSTREL_ENUM(LanguageFlag, CHS = 1, CHT = 2, JPN = 4, ENU = 8, FRA = 16, DEU = 32, SPA = 64, POR = 128);
OSTREL_FLAGS(LanguageFlag)

/// A row of the translators' sheet: one text in every language.
struct Translation {
    int id = 0;
    std::string key;
    std::string chs, enu, cht, jpn, fra, deu, spa, por;
    OSTREL_STRUCT(id, key, chs, enu, cht, jpn, fra, deu, spa, por)

    OptionalString operator[](Language language) const {
        const std::array columns = {&chs, &cht, &jpn, &enu, &fra, &deu, &spa, &por};
        const auto index = static_cast<size_t>(language);
        return index < columns.size() ? OptionalString(*columns[index]) : std::nullopt;
    }
};

} // namespace ostrel
