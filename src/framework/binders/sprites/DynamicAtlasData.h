#pragma once

#include "engine/core/Dictionary.h"
#include "engine/io/Asset.h"

namespace ostrel {

class Sprite;
class SpriteAtlas;

/// Says which atlas holds each sprite, and loads an atlas when one of its sprites is first asked for.
class DynamicAtlasData : public Asset {
    OSTREL_OBJECT(DynamicAtlasData, Asset)
public:
    struct AtlasData {
        std::string spriteName;
        std::string atlasPath;
        OSTREL_STRUCT(spriteName, atlasPath)
    };

    /// Null when the name is not listed, or its atlas does not load.
    Ref<Sprite> TryGetSprite(std::string_view spriteName);
    void Release() { loadedAtlas.Clear(); }

private:
    void IndexSprites();

    List<AtlasData> atlasDatas;
    Dictionary<std::string, AtlasData> atlasContainer;
    /// One that failed to load is remembered as null.
    Dictionary<std::string, Ref<SpriteAtlas>> loadedAtlas;
    bool initialized = false;
};

} // namespace ostrel
