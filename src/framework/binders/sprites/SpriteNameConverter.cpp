#include "framework/binders/sprites/SpriteNameConverter.h"

#include "engine/core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/binders/sprites/DynamicAtlasData.h"
#include "framework/converters/ValueConverterProvider.h"

namespace ostrel {

namespace {

// When two atlases hold the same name, the earlier one in the list decides.
Ref<Sprite> FindIn(const List<Ref<SpriteAtlas>>& atlases, std::string_view spriteName) {
    for (const Ref<SpriteAtlas>& atlas : atlases) {
        if (const Ref<Sprite> sprite = atlas->Find(spriteName)) {
            return sprite;
        }
    }
    return nullptr;
}

} // namespace

OSTREL_REFLECT(SpriteNameConverter) {
    OSTREL_FIELDS(converterName, spriteAltas, referenceAtlas, atlasData, missingSprite, nullSprite, emptySprite);
}

void SpriteNameConverter::OnCreate() {
    ValueConverterProvider::Instance().Register(converterName, this);
}

void SpriteNameConverter::OnDestroy() {
    if (atlasData) {
        atlasData->Release();
    }
    ValueConverterProvider::Instance().Unregister(converterName, this);
}

Ref<Sprite> SpriteNameConverter::GetSprite(std::string_view spriteName) const {
    // The global lookup serves only a converter with no source set up; a miss in its own atlases
    // does not fall through to it.
    if (spriteAltas.IsEmpty() && referenceAtlas.IsEmpty() && !atlasData) {
        return Sprite::Find(spriteName);
    }
    Ref<Sprite> sprite = FindIn(spriteAltas, spriteName);
    if (!sprite) {
        sprite = FindIn(referenceAtlas, spriteName);
    }
    // Reads as `(sprite || !atlasData) ? sprite : ...`, so the atlas data is asked last and only
    // after a miss.
    return sprite || !atlasData ? sprite : atlasData->TryGetSprite(spriteName);
}

Value SpriteNameConverter::Convert(const Value& value, const DeclaredType&) {
    if (value.IsNone()) {
        return nullSprite;
    }
    // The value need not be a string, since its text form is used as the name.
    const std::string spriteName = value.ToString();
    if (spriteName.empty()) {
        return emptySprite;
    }
    const Ref<Sprite> sprite = GetSprite(spriteName);
    return sprite ? sprite : missingSprite;
}

Value SpriteNameConverter::ConvertBack(const Value& value, const DeclaredType&) {
    return value.IsNone() ? Value() : value.As<Ref<Sprite>>()->Name();
}

} // namespace ostrel
