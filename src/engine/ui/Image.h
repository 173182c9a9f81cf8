#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace ostrel {

/// `Simple` slices a sprite that has a border. `Filled` cuts the sprite off at the fill amount, while `Bar` slices it
/// into that share of the rectangle, which keeps its end round. `Solid` is the colour alone.
OSTREL_ENUM(ImageMode, Simple, Tiled, Filled, Bar, Solid);

/// A sprite over a rectangle. Without a sprite it draws nothing, but is still hit.
class Image : public Graphic {
    OSTREL_OBJECT(Image, Graphic)
public:
    const Ref<ostrel::Sprite>& Sprite() const { return sprite; }
    void SetSprite(Ref<ostrel::Sprite> value) { Change(sprite, std::move(value)); }

    ImageMode Mode() const { return mode; }
    void SetMode(ImageMode value) { Change(mode, value); }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Change(fillAmount, value > 0 ? Clamp01(value) : 0); }
    /// Whether a sprite without a border is fitted into the rectangle rather than stretched over it.
    bool KeepAspect() const { return keepAspect; }
    void SetKeepAspect(bool value) { Change(keepAspect, value); }

    /// Gives the rectangle the size of the sprite, if there is one.
    void SetNativeSize();

    Rect DrawnBounds() override { return outset.Grow(Rectangle().LocalRect()); }

protected:
    void BuildMesh(Mesh& mesh) override;
    Texture* MeshTexture() const override;

private:
    Rect Fitted(const Rect& area) const;
    Rect BarPart(Rect area) const;

    Ref<ostrel::Sprite> sprite;
    ImageMode mode = ImageMode::Simple;
    bool keepAspect = true;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReversed = false;
    /// Of a sprite's border or tile.
    float borderScale = 1;
    /// How far the picture reaches beyond the rectangle, as one with a shadow does.
    Insets outset;
};

} // namespace ostrel
