#pragma once

#include "engine/render/paint/SpriteRecipe.h"

namespace ostrel {

/// At the recipe's resolution, or as near to it as the atlas allows. Throws `DataError`.
Bitmap PaintRecipe(const SpriteRecipe& recipe);

} // namespace ostrel
