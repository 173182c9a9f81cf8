#pragma once

#include "client/presentation/localization/Language.h"
#include "engine/core/Dictionary.h"
#include "engine/io/Asset.h"
#include "engine/scene/Component.h"

namespace ostrel {

class Sprite;
class SpriteAtlas;

/// Where `Localization` finds the pictures that differ from one language to the next.
class LocalizedSpriteContainer : public Component {
    OSTREL_OBJECT(LocalizedSpriteContainer, Component)
public:
    void Load(Language language);
    /// By its full name, such as "Badge-ENU". Null when there is none.
    Ref<Sprite> GetSprite(std::string_view name) const;

private:
    void OnCreate() override;

    /// "UI" stands for the sprite files "UI.ENU" and "UI.CHS". Only the last one's sprites are kept.
    List<std::string> fileNames;
    /// Searched first, whatever the language.
    Ref<SpriteAtlas> merged;
    Ref<SpriteAtlas> spriteAtlas;
};

/// Gives the image on its object the current language's version of a sprite.
class ImageLocalize : public Component {
    OSTREL_OBJECT(ImageLocalize, Component)
private:
    void OnStart() override;
    void OnLocalize();

    std::string spriteName;
    bool nativeSize = true;
};

/// A hand-picked set of sprites, by name.
class SpriteTable : public Asset {
    OSTREL_OBJECT(SpriteTable, Asset)
public:
    const Dictionary<std::string, Ref<Sprite>>& SpriteDictionary() const { return spriteDictionary; }
    Ref<Sprite> GetSprite(std::string_view spriteName) const { return spriteDictionary.Get(spriteName); }

private:
    void Index();

    List<Ref<Sprite>> spriteList;
    Dictionary<std::string, Ref<Sprite>> spriteDictionary;
};

} // namespace ostrel
