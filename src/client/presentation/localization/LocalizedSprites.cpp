/*
 * Supplies sprites that depend on the language and puts them on images. The container registers
 * itself with `Localization`, which calls `Load` when a sprite is first needed, and again at the
 * first request after a switch. `ImageLocalize` asks `Localization` rather than the container, at
 * its start and at each `LanguageChanged`. `SpriteTable` stands apart and indexes its own list by
 * name.
 */
#include "client/presentation/localization/LocalizedSprites.h"

#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace ostrel {

OSTREL_REFLECT(LocalizedSpriteContainer) {
    OSTREL_FIELDS(fileNames, merged);
}

void LocalizedSpriteContainer::OnCreate() {
    Localization::Instance().SetSpriteContainer(this);
}

void LocalizedSpriteContainer::Load(Language language) {
    Resources& resources = Resources::Instance();
    for (const std::string& fileName : fileNames) {
        // CHS has files of its own, and any other language uses those of ENU: for JPN, "UI"
        // becomes "UI.ENU".
        const std::string name = Format("{0}.{1}", fileName, language == Language::CHS ? language : Language::ENU);
        spriteAtlas = resources.Exists("Sprites/" + name) ? resources.Load<SpriteAtlas>(name) : nullptr;
        if (!spriteAtlas) {
            Log::Error("Failed to load sprite table {0}", name);
        }
    }
}

Ref<Sprite> LocalizedSpriteContainer::GetSprite(std::string_view name) const {
    const Ref<Sprite> shared = merged ? merged->Find(name) : nullptr;
    return shared || !spriteAtlas ? shared : spriteAtlas->Find(name);
}

OSTREL_REFLECT(ImageLocalize) {
    OSTREL_FIELDS(spriteName, nativeSize);
}

void ImageLocalize::OnStart() {
    Localization::Instance().LanguageChanged.Add(this, &ImageLocalize::OnLocalize);
    OnLocalize();
}

void ImageLocalize::OnLocalize() {
    if (spriteName.empty()) {
        return Log::WarningAt(&Node(), "SpriteName is null");
    }
    // When no sprite is found, the image keeps the one it has.
    if (const Ref<Sprite> sprite = Localization::Instance().GetSprite(spriteName)) {
        const Ref<Image> target = Node().Find<Image>();
        target->SetSprite(sprite);
        if (nativeSize) {
            target->SetNativeSize();
        }
    }
}

OSTREL_REFLECT(SpriteTable) {
    OSTREL_FIELDS(spriteList);
    // The index is built from `spriteList`, so it has to wait until the fields are read.
    type.AfterReading(&Self::Index);
}

void SpriteTable::Index() {
    for (const Ref<Sprite>& sprite : spriteList) {
        // Of two sprites with one name, the first in the list is kept.
        if (!spriteDictionary.TryAdd(sprite->Name(), sprite)) {
            Log::Error("Same sourceName {0} already exist.", sprite->Name());
        }
    }
}

} // namespace ostrel
