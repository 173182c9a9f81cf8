#pragma once

#include "engine/core/List.h"
#include "engine/core/Object.h"

// The text tables: one file gives each text's key, and a file for each language its words.

namespace ostrel {

struct TranslationKey {
    int id = 0;
    std::string key;
    OSTREL_STRUCT(id, key)
};

struct TranslationValue {
    int id = 0;
    std::string value;
    OSTREL_STRUCT(id, value)
};

struct TranslationKeyContainer : Object {
    OSTREL_OBJECT(TranslationKeyContainer, Object)

    List<TranslationKey> Keys;
};

struct TranslationValueContainer : Object {
    OSTREL_OBJECT(TranslationValueContainer, Object)

    List<TranslationValue> Values;
};

} // namespace ostrel
