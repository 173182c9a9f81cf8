/*
 * Carries bound values to what is seen on the object: text, sprites, colours, fill and placement.
 * Where a control's property can take the value as it is, the binding goes straight to the
 * control. Otherwise it goes to a setter of the binder, which first formats the value, looks it up
 * or computes with it.
 */
#include "framework/binders/DisplayBinders.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/converters/ValueConverterProvider.h"

namespace ostrel {

OSTREL_REFLECT(TextBinder) {
    OSTREL_FIELDS(path, formatString);
    OSTREL_WRITE_ONLY(Text);
}

void TextBinder::CreateBinding() {
    target = RequireControl<Text>();
    if (target) {
        Bind(path, "Text");
    }
}

void TextBinder::SetText(const Value& value) {
    // A format of "{0}%" shows the value 40 as "40%"; without a format the value's own text is
    // used.
    target->SetText(formatString.empty() ? value.ToString() : Format(formatString, value));
}

OSTREL_REFLECT(ImageBinder) {
    OSTREL_FIELDS(path, converterName);
    OSTREL_WRITE_ONLY(Sprite);
}

void ImageBinder::CreateBinding() {
    target = RequireControl<Image>();
    if (target) {
        Bind(New<Binding>(path, this, "Sprite", ValueConverterProvider::Instance().GetValueConverter(converterName)));
    }
}

void ImageBinder::SetSprite(const Ref<Sprite>& sprite) {
    // OnDestroy comes here too, when the image may be gone or was never found.
    if (target) {
        target->SetSprite(sprite);
    }
}

void ImageBinder::OnDestroy() {
    Binder::OnDestroy();
    // Leaves the image without the sprite in case it outlives this binder.
    SetSprite(nullptr);
}

OSTREL_REFLECT(ColorBinder) {
    OSTREL_FIELDS(path);
}

void ColorBinder::CreateBinding() {
    if (const auto graphic = RequireControl<Graphic>()) {
        Bind(New<Binding>(path, graphic.Get(), "Color"));
    }
}

OSTREL_REFLECT(ColorSetter) {
    OSTREL_FIELDS(path, defaultColor, configs);
    OSTREL_WRITE_ONLY(StringValue);
}

void ColorSetter::CreateBinding() {
    target = RequireControl<Graphic>();
    if (target) {
        // Must be filled before the binding can call SetStringValue, which reads it with value()
        // and would throw if it were empty.
        defaultColor = defaultColor.value_or(target->Color());
        Bind(path, "StringValue");
    }
}

void ColorSetter::SetStringValue(const OptionalString& value) {
    const int index = configs.IndexWhere([&](const Config& config) { return config.value == value; });
    target->SetColor(index >= 0 ? configs[index].color : defaultColor.value());
}

OSTREL_REFLECT(FillAmountBinder) {
    OSTREL_FIELDS(path);
}

void FillAmountBinder::CreateBinding() {
    if (const auto image = RequireControl<Image>()) {
        Bind(New<Binding>(path, image.Get(), "FillAmount"));
    }
}

OSTREL_REFLECT(MaskFillBinder) {
    OSTREL_FIELDS(fillAmountSourcePath, isHorizontal, revert, offset);
    OSTREL_READ_WRITE(FillAmount);
}

void MaskFillBinder::CreateBinding() {
    // Measured before the first SetFillAmount, which resizes this same rectangle. Each fill starts
    // from this size, so shrinking does not add up.
    fullSize = LayoutRect::Of(Node()).Size();
    if (!fillAmountSourcePath.empty()) {
        Bind(fillAmountSourcePath, "FillAmount");
    }
}

void MaskFillBinder::SetFillAmount(float value) {
    fillAmount = value;
    Vector2 size = fullSize;
    // A reference into size, so the assignment below changes just that side.
    float& length = isHorizontal ? size.x : size.y;
    // With a full width of 200 and an offset of 20, a value of 0.25 gives 20 + 180 * 0.25 = 65, or
    // 155 when reverted.
    length = Lerp(offset, length, revert ? 1 - value : value);
    LayoutRect::Of(Node()).SetSize(size);
}

OSTREL_REFLECT(RectLayoutBinder) {
    OSTREL_FIELDS(offsetMinPath, offsetMaxPath, anchoredPositionPath, sizeDeltaPath, horizontalSharePath);
    OSTREL_WRITE_ONLY(HorizontalShare);
}

void RectLayoutBinder::CreateBinding() {
    if (const auto rect = RequireControl<LayoutRect>()) {
        BindIfSet(offsetMinPath, *rect, "OffsetMin");
        BindIfSet(offsetMaxPath, *rect, "OffsetMax");
        BindIfSet(anchoredPositionPath, *rect, "AnchoredPosition");
        BindIfSet(sizeDeltaPath, *rect, "SizeDelta");
        // Bound to this binder and not to the rectangle, as one share has to move two anchors.
        BindIfSet(horizontalSharePath, *this, "HorizontalShare");
    }
}

void RectLayoutBinder::SetHorizontalShare(float value) {
    if (const Ref<LayoutRect> rect = Node().Find<LayoutRect>()) {
        // Both anchors get the same x, so the width no longer follows the parent's; their heights
        // are kept.
        rect->SetAnchorMin({value, rect->AnchorMin().y});
        rect->SetAnchorMax({value, rect->AnchorMax().y});
    }
}

} // namespace ostrel
