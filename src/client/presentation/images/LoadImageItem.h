#pragma once

#include "framework/binding/Binder.h"

namespace ostrel {

class Image;
class LoadImageManager;
class Sprite;

/// Shows the picture at a web address on an image. Switching it off gives up a load; only a new address starts one.
class LoadImageItem final : public Component {
    OSTREL_OBJECT(LoadImageItem, Component)
public:
    const std::string& ImageUrl() const { return imageUrl; }
    void SetImageUrl(const std::string& value);

    void Show(const Ref<Sprite>& sprite) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Weak<Image> imageIcon;
    std::string imageUrl;
    Weak<LoadImageManager> loadManager;
};

/// Binds the address of the `LoadImageItem` beside it.
class LoadImageItemBinder final : public Binder {
    OSTREL_OBJECT(LoadImageItemBinder, Binder)
private:
    void CreateBinding() override;

    std::string textSourcePath;
};

} // namespace ostrel
