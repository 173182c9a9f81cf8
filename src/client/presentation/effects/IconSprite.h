#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace ostrel {

class Sprite;

/// The picture that the converter of this name gives an icon's name; null when it gives none.
Ref<Sprite> IconSprite(const std::string& iconName, std::string_view converterName = "IconNameConverter");

} // namespace ostrel
