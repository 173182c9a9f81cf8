#pragma once

#include "engine/scene/Component.h"
#include "framework/converters/IValueConverter.h"

namespace ostrel {

class DynamicAtlasData;
class Sprite;
class SpriteAtlas;

/// Turns a name into a sprite, for the binders that ask for it by `converterName`. It must be created before they
/// start. It searches the atlases that it is given, or with none given every sprite of the game.
class SpriteNameConverter : public Component, public IValueConverter {
    OSTREL_OBJECT(SpriteNameConverter, Component)
public:
    /// Null when there is none of that name.
    Ref<Sprite> GetSprite(std::string_view spriteName) const;

    std::string Name() const override { return converterName; }
    Value Convert(const Value& value, const DeclaredType& targetType) override;
    Value ConvertBack(const Value& value, const DeclaredType& targetType) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::string converterName = "SpriteNameConverter";
    List<Ref<SpriteAtlas>> spriteAltas;
    List<Ref<SpriteAtlas>> referenceAtlas;
    Ref<DynamicAtlasData> atlasData;
    /// Shown for a name that is not found, for none, and for the empty name.
    Ref<Sprite> missingSprite;
    Ref<Sprite> nullSprite;
    Ref<Sprite> emptySprite;
};

} // namespace ostrel
