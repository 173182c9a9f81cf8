#pragma once

#include "engine/ui/Image.h"
#include "framework/binding/Binder.h"

namespace ostrel {

/// An image that scales its sprite to fit a reference rectangle. The sprite is centred from top to bottom, but
/// sideways it keeps its own pivot.
class ContentFitImage : public Image {
    OSTREL_OBJECT(ContentFitImage, Image)
public:
    void SetRefRect(Weak<LayoutRect> value) { Change(refRect, std::move(value)); }
    /// Makes it a plain image.
    void SetNormalImage(bool value) { Change(normalImage, value); }
    Rect DrawnBounds() override;

private:
    Weak<LayoutRect> refRect;
    bool normalImage = false;
};

/// Shows a bound sprite at the size that its rectangle was designed with, or at its own where that is smaller.
class ContentFitImageBinder : public Binder {
    OSTREL_OBJECT(ContentFitImageBinder, Binder)
public:
    void SetSprite(const Ref<Sprite>& sprite);

private:
    void CreateBinding() override;
    void OnDestroy() override;

    std::string path;
    std::string converterName;
    Vector2 sizeDelta;
    Weak<Image> target;
};

} // namespace ostrel
