#pragma once

/// The ID of each text that code asks for, named as its key.
namespace ostrel::TranslationID {

enum : int {
#define OSTREL_TEXT_KEY(key) key,
#include "client/presentation/localization/TextKeys.inc"
#undef OSTREL_TEXT_KEY
};

} // namespace ostrel::TranslationID
