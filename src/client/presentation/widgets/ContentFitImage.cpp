/*
 * Fits sprites in two ways: ContentFitImage scales only what is drawn, while the binder resizes
 * the rectangle itself.
 */
#include "client/presentation/widgets/ContentFitImage.h"

#include "engine/core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutRect.h"

namespace ostrel {

OSTREL_REFLECT(ContentFitImage) {
    OSTREL_FIELDS(refRect, normalImage);
}

Rect ContentFitImage::DrawnBounds() {
    if (normalImage || !refRect || !Sprite()) {
        return Image::DrawnBounds();
    }
    const Vector2 room = refRect->Size();
    const Vector2 own = Sprite()->Size();
    // The smaller ratio keeps the proportions and fits both sides: a 200 by 100 sprite in a 100 by
    // 100 room takes min(0.5, 1) and is drawn 100 by 50.
    const Vector2 size = own * std::min(room.x / own.x, room.y / own.y);
    return Rect::FromSize(-size * Vector2(Sprite()->Pivot().x, 0.5f), size);
}

OSTREL_REFLECT(ContentFitImageBinder) {}

void ContentFitImageBinder::CreateBinding() {
    // Before the binding, which may hand over a sprite at once.
    if (const Ref<Image> image = Node().Find<Image>()) {
        sizeDelta = image->Rectangle().Size();
    }
    ImageBinder::CreateBinding();
}

void ContentFitImageBinder::SetSprite(const Ref<Sprite>& sprite) {
    ImageBinder::SetSprite(sprite);
    // Without a picture the image keeps its size.
    if (!target || !sprite) {
        return;
    }
    // Both sides must reach the designed size. One short side is enough for the sprite's native
    // size.
    if (sprite->Size().x >= sizeDelta.x && sprite->Size().y >= sizeDelta.y) {
        target->Rectangle().SetSize(sizeDelta);
    } else {
        target->SetNativeSize();
    }
}

} // namespace ostrel
