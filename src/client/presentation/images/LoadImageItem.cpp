/*
 * Holds the address of a picture and reports its changes to LoadImageManager, which loads the
 * picture and hands it back through Show. The manager is looked up when the item is enabled, and
 * disabling the item withdraws it from the queue.
 */
#include "client/presentation/images/LoadImageItem.h"

#include "client/presentation/images/LoadImageManager.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

namespace ostrel {

OSTREL_REFLECT(LoadImageItem) {
    OSTREL_FIELDS(imageIcon, imageUrl);
    OSTREL_READ_WRITE(ImageUrl);
}

void LoadImageItem::SetImageUrl(const std::string& value) {
    if (std::exchange(imageUrl, value) == value || !loadManager) {
        return;
    }
    // An empty address withdraws the item but leaves the picture on the image as it is.
    if (imageUrl.empty()) {
        loadManager->UnregisterItem(*this);
    } else {
        loadManager->RegisterItem(*this);
    }
}

void LoadImageItem::Show(const Ref<Sprite>& sprite) const {
    if (imageIcon) {
        imageIcon->SetSprite(sprite);
    }
}

void LoadImageItem::OnEnable() {
    if (!loadManager) {
        loadManager = LoadImageManager::Instance();
    }
}

void LoadImageItem::OnDisable() {
    if (loadManager) {
        loadManager->UnregisterItem(*this);
    }
}

OSTREL_REFLECT(LoadImageItemBinder) {
    OSTREL_FIELDS(textSourcePath);
}

void LoadImageItemBinder::CreateBinding() {
    if (const auto target = RequireControl<LoadImageItem>()) {
        Bind(New<Binding>(textSourcePath, target.Get(), "ImageUrl"));
    }
}

} // namespace ostrel
