#pragma once

#include "engine/render/Sprite.h"

namespace ostrel {

/// The sprites of one recipe file. As a resource it is "Sprites/Icons", or "Icons" for short.
class SpriteAtlas final : public Asset {
    OSTREL_OBJECT(SpriteAtlas, Asset)
public:
    explicit SpriteAtlas(List<std::string> spriteNames) : spriteNames(std::move(spriteNames)) {}

    const List<std::string>& SpriteNames() const { return spriteNames; }
    /// Null when this file has none of that name.
    Ref<Sprite> Find(std::string_view spriteName) const;

private:
    List<std::string> spriteNames;
};

} // namespace ostrel
