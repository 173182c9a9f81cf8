#pragma once

#include "engine/core/Dictionary.h"
#include "engine/render/paint/FontFaces.h"
#include "engine/render/paint/SpriteRecipe.h"

namespace ostrel {

/// What painting takes from outside its recipe, so that a thread of its own can paint.
struct PaintSources {
    FontFaces& faces;
    /// The SVG documents that the recipe's layers name, by path.
    const Dictionary<std::string, std::string>& files;
};

/// In texels: at the recipe's resolution, or as near to it as the atlas allows.
Vector2 PaintedSize(const SpriteRecipe& recipe);
/// At `PaintedSize`. Throws `DataError`.
Bitmap PaintRecipe(const SpriteRecipe& recipe, const PaintSources& sources);
/// On the main thread, with its font and resources.
Bitmap PaintRecipe(const SpriteRecipe& recipe);

/// The SVG documents that the recipe's layers name, read from the resources; those missing are left out.
Dictionary<std::string, std::string> ReadFilesOf(const SpriteRecipe& recipe);

} // namespace ostrel
