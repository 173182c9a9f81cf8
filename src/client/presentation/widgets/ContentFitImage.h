#pragma once

#include "engine/ui/Image.h"
#include "framework/binders/DisplayBinders.h"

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
class ContentFitImageBinder : public ImageBinder {
    OSTREL_OBJECT(ContentFitImageBinder, ImageBinder)
public:
    void SetSprite(const Ref<Sprite>& sprite) override;

private:
    void CreateBinding() override;

    Vector2 sizeDelta;
};

} // namespace ostrel
