/*
 * Finds a sprite in two steps: an index built on the first request gives the atlas path, and the
 * atlas is loaded once and then kept. `Release` drops the atlases but not the index, so a later
 * request loads them again, including one that had failed.
 */
#include "framework/binders/sprites/DynamicAtlasData.h"

#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace ostrel {

OSTREL_REFLECT(DynamicAtlasData) {
    OSTREL_FIELDS(atlasDatas);
}

Ref<Sprite> DynamicAtlasData::TryGetSprite(std::string_view spriteName) {
    if (!std::exchange(initialized, true)) {
        IndexSprites();
    }
    const AtlasData* entry = atlasContainer.Find(spriteName);
    if (!entry) {
        return nullptr;
    }
    if (!loadedAtlas.Contains(entry->atlasPath)) {
        loadedAtlas.Add(entry->atlasPath, Resources::Instance().Load<SpriteAtlas>(entry->atlasPath));
    }
    const Ref<SpriteAtlas>& atlas = loadedAtlas.At(entry->atlasPath);
    return atlas ? atlas->Find(spriteName) : nullptr;
}

void DynamicAtlasData::IndexSprites() {
    for (const AtlasData& entry : atlasDatas) {
        // The first entry for a name wins.
        if (!atlasContainer.TryAdd(entry.spriteName, entry)) {
            Log::ErrorAt(this, "The sprite {0} is listed twice", entry.spriteName);
        }
    }
}

} // namespace ostrel
