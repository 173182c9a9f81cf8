#include "client/presentation/widgets/ContentFitImage.h"

#include "engine/core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutRect.h"
#include "framework/converters/ValueConverterProvider.h"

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
    const Vector2 size = own * std::min(room.x / own.x, room.y / own.y);
    return Rect::FromSize(-size * Vector2(Sprite()->Pivot().x, 0.5f), size);
}

OSTREL_REFLECT(ContentFitImageBinder) {
    OSTREL_FIELDS(path, converterName);
    OSTREL_WRITE_ONLY(Sprite);
}

void ContentFitImageBinder::CreateBinding() {
    target = RequireControl<Image>();
    if (target) {
        sizeDelta = target->Rectangle().Size();
        Bind(New<Binding>(path, this, "Sprite", ValueConverterProvider::Instance().GetValueConverter(converterName)));
    }
}

void ContentFitImageBinder::SetSprite(const Ref<Sprite>& sprite) {
    if (!target) {
        return;
    }
    target->SetSprite(sprite);
    // Without a picture the image keeps its size.
    if (!sprite) {
        return;
    }
    if (sprite->Size().x >= sizeDelta.x && sprite->Size().y >= sizeDelta.y) {
        target->Rectangle().SetSize(sizeDelta);
    } else {
        target->SetNativeSize();
    }
}

void ContentFitImageBinder::OnDestroy() {
    Binder::OnDestroy();
    SetSprite(nullptr);
}

} // namespace ostrel
