#pragma once

#include "framework/binding/Binder.h"

// The binders that only show a value. Each sits on the object of its control.

namespace ostrel {

class Graphic;
class Image;
class LayoutRect;
class Sprite;
class Text;

/// Shows any value as text.
class TextBinder : public Binder {
    OSTREL_OBJECT(TextBinder, Binder)
public:
    void SetText(const Value& value);

private:
    void CreateBinding() override;

    std::string path;
    /// Takes the value as {0}.
    std::string formatString;
    Weak<Text> target;
};

/// Shows a sprite, or through a `SpriteNameConverter` the sprite of a name.
class ImageBinder : public Binder {
    OSTREL_OBJECT(ImageBinder, Binder)
public:
    virtual void SetSprite(const Ref<Sprite>& sprite);

protected:
    void CreateBinding() override;
    void OnDestroy() override;

    Weak<Image> target;

private:
    std::string path;
    std::string converterName;
};

class ColorBinder : public Binder {
    OSTREL_OBJECT(ColorBinder, Binder)
private:
    void CreateBinding() override;

    std::string path;
};

/// Colours a graphic by a text or an enumeration member's name.
class ColorSetter : public Binder {
    OSTREL_OBJECT(ColorSetter, Binder)
public:
    struct Config {
        OptionalString value;
        Color color;
        OSTREL_STRUCT(value, color)
    };

    void SetStringValue(const OptionalString& value);

private:
    void CreateBinding() override;

    std::string path;
    /// Where a file gives none, the colour that the graphic starts with.
    std::optional<Color> defaultColor;
    List<Config> configs;
    Weak<Graphic> target;
};

class FillAmountBinder : public Binder {
    OSTREL_OBJECT(FillAmountBinder, Binder)
private:
    void CreateBinding() override;

    std::string path;
};

/// Shows progress by the length of its own rectangle, which is laid out at its full size.
class MaskFillBinder : public Binder {
    OSTREL_OBJECT(MaskFillBinder, Binder)
public:
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

private:
    void CreateBinding() override;

    std::string fillAmountSourcePath;
    bool isHorizontal = true;
    /// Full at 0 and empty at 1.
    bool revert = false;
    /// The length that is left when it is empty.
    float offset = 0;
    float fillAmount = 0.01f;
    Vector2 fullSize;
};

/// Places its own rectangle. A path that is left empty is not bound.
class RectLayoutBinder : public Binder {
    OSTREL_OBJECT(RectLayoutBinder, Binder)
public:
    /// Stands the rectangle at this share of its parent's width: 0 at the left edge, 1 at the right.
    void SetHorizontalShare(float value);

private:
    void CreateBinding() override;

    std::string offsetMinPath;
    std::string offsetMaxPath;
    std::string anchoredPositionPath;
    std::string sizeDeltaPath;
    std::string horizontalSharePath;
};

} // namespace ostrel
