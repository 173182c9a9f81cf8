/*
 * Loading gathers the names in a recipe file but no sprites; `Find` loads one when asked, and
 * refuses names that belong to other files.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/Reflect.h"
#include "engine/render/paint/RecipeBook.h"

namespace ostrel {

OSTREL_REFLECT(SpriteAtlas) {
    type.LoadedBy(
        [](std::string_view path) -> Ref<Object> { return New<SpriteAtlas>(RecipeBook::Instance().NamesIn(path)); });
}

Ref<Sprite> SpriteAtlas::Find(std::string_view spriteName) const {
    return spriteNames.Contains(spriteName) ? Sprite::Find(spriteName) : nullptr;
}

} // namespace ostrel
