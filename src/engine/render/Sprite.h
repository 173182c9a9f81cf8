#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Json.h"
#include "engine/render/Texture.h"

#include <memory>

namespace ostrel {

class DataWriter;
class ReadContext;
struct PaintJob;
struct PaintedPicture;
struct SpriteRecipe;

/// The margins of a sprite that keep their size when it is sliced, in its pixels.
/// In a file: one number, [sides, ends], or [left, bottom, right, top].
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool IsEmpty() const { return left + bottom + right + top == 0; }

    void ReadFrom(const Json& json, ReadContext& context);
    void WriteTo(DataWriter& writer) const;
};

/// A named picture with a pivot, shared by all who show it. As a resource it is loaded by the name of its recipe.
/// Its measures are known at once; it is painted when `Uv` is first asked for, so ask only while drawing. Unless it is
/// small and the frame short, `Uv` gives a clear spot instead, and the picture is painted on the painting thread.
class Sprite final : public Asset {
    OSTREL_OBJECT(Sprite, Asset)
public:
    static constexpr float DefaultPixelsPerUnit = 100;
    /// From pixels to scene units, at the default.
    static constexpr Affine PixelsToUnits{{1 / DefaultPixelsPerUnit, 0}, {0, 1 / DefaultPixelsPerUnit}};

    explicit Sprite(SpriteRecipe recipe);
    /// The whole of a texture, or the pixels of `area`.
    explicit Sprite(Ref<Texture> texture, std::optional<Rect> area = std::nullopt, Vector2 pivot = {0.5f, 0.5f},
                    float pixelsPerUnit = DefaultPixelsPerUnit);
    ~Sprite() override;

    /// Null, and no error, when no recipe has this name.
    static Ref<Sprite> Find(std::string_view name);

    /// In its own pixels, which are those of the interface.
    Vector2 Size() const { return size; }
    /// From (0, 0) at the bottom left to (1, 1).
    Vector2 Pivot() const { return pivot; }
    const SpriteBorder& Border() const { return border; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// In scene units, about the pivot.
    Rect Bounds() const { return Rect::FromSize(-pivot * size / pixelsPerUnit, size / pixelsPerUnit); }

    Texture& GetTexture() const;
    const Rect& Uv() const { return uv ? *uv : PaintInTime(); }
    bool IsPainted() const { return uv.has_value(); }
    /// Once painted: the corners of the shape that holds all of it that shows, as shares of its size from the bottom
    /// left, anticlockwise. Empty where its rectangle is as good.
    const List<Vector2>& Outline() const { return outline; }
    /// Paints it now, if it has not been.
    const Rect& Paint() const;
    /// Paints it again into a picture of its own, at `resolution` texels to a pixel. Empty for a sprite that is cut
    /// from a texture, or whose recipe fails.
    Bitmap PaintApart(float resolution) const;

    /// What the painting thread needs to paint it; none for a sprite that is cut from a texture.
    std::optional<PaintJob> MakeJob(uint64_t id) const;
    /// It has been given to the painting thread, and is not back yet.
    bool IsGiven() const { return given; }
    /// Back from the painting thread: it goes into the atlas, unless it has been painted here meanwhile.
    void TakePainting(PaintedPicture done) const;

private:
    const Rect& PaintInTime() const;

    Vector2 size;
    Vector2 pivot;
    SpriteBorder border;
    float pixelsPerUnit;
    Ref<Texture> texture;
    std::unique_ptr<SpriteRecipe> recipe;
    mutable std::optional<Rect> uv;
    mutable List<Vector2> outline;
    mutable bool given = false;
};

} // namespace ostrel
