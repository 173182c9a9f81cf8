/*
 * Holds two kinds of sprite: one cut from a texture, which has its coordinates from the start, and
 * one with a recipe, which gets them when it is painted into the shared atlas. That `uv` is set is
 * the sign of being painted, whether `Paint` did it here or `TakePainting` brought it back from
 * the painting thread. A failure sets `uv` too, to the clear spot, so it is not tried again at
 * each drawing.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "engine/render/Outline.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/SharedAtlas.h"
#include "engine/render/paint/PaintThread.h"
#include "engine/render/paint/RecipeBook.h"
#include "engine/render/paint/RecipePainter.h"

namespace ostrel {

// Four numbers are taken side by side; all else is read as a pair, so [12, 4] gives 12 left and
// right, 4 at the bottom and top.
void SpriteBorder::ReadFrom(const Json& json, ReadContext& context) {
    if (json.IsArray() && json.AsArray().Count() == 4) {
        List<float> sides;
        ReadData(sides, json, context);
        *this = {sides[0], sides[1], sides[2], sides[3]};
    } else {
        Vector2 both;
        ReadPlain(both, json);
        *this = {both.x, both.y, both.x, both.y};
    }
}

void SpriteBorder::WriteTo(DataWriter& writer) const {
    WriteData(List<float>{left, bottom, right, top}, writer);
}

OSTREL_REFLECT(Sprite) {
    type.LoadedBy([](std::string_view name) -> Ref<Object> {
        const auto sprite = New<Sprite>(RecipeBook::Instance().Read(name));
        PaintAhead::Instance().Queue(sprite);
        return sprite;
    });
}

// Members are set in the order of their declaration, and `recipe` is declared after the measures,
// so they are read before the move empties `given`.
Sprite::Sprite(SpriteRecipe given)
    : size(given.Size()), pivot(given.pivot), border(given.border), pixelsPerUnit(given.pixelsPerUnit),
      recipe(std::make_unique<SpriteRecipe>(std::move(given))) {}

// The texture must not be null. Pixels become shares of it: (64, 0) to (128, 32) in 256 by 128
// gives (0.25, 0) to (0.5, 0.25).
Sprite::Sprite(Ref<Texture> source, std::optional<Rect> area, Vector2 pivot, float pixelsPerUnit)
    : size(area ? area->Size() : source->Size()), pivot(pivot), pixelsPerUnit(pixelsPerUnit), texture(source) {
    const Vector2 texel(1.0f / texture->Width(), 1.0f / texture->Height());
    uv = area ? Rect{area->min * texel, area->max * texel} : Texture::Whole;
}

// Defined here because the header only declares `SpriteRecipe`, and `unique_ptr` needs the whole
// type to delete it.
Sprite::~Sprite() = default;

Ref<Sprite> Sprite::Find(std::string_view name) {
    return RecipeBook::Instance().Has(name) ? Resources::Instance().Load<Sprite>(name) : nullptr;
}

Texture& Sprite::GetTexture() const {
    // Right even before painting, as the clear spot lies in the atlas too.
    return texture ? *texture : SharedAtlas::Instance();
}

const Rect& Sprite::Paint() const {
    if (uv) {
        return *uv;
    }
    SharedAtlas& atlas = SharedAtlas::Instance();
    const bool painted = Guarded(this, [&] {
        const Bitmap picture = PaintRecipe(*recipe);
        uv = atlas.Add(picture);
        outline = TightOutline(picture);
    });
    if (!painted) {
        uv = atlas.Clear();
    }
    PaintAhead::Instance().Painted();
    return *uv;
}

Bitmap Sprite::PaintApart(float resolution) const {
    Bitmap pixels;
    if (recipe) {
        // A copy, so that the sprite's own recipe keeps its resolution.
        SpriteRecipe copy = *recipe;
        copy.resolution = resolution;
        Guarded(this, [&] { pixels = PaintRecipe(copy); });
    }
    return pixels;
}

std::optional<PaintJob> Sprite::MakeJob(uint64_t id) const {
    if (!recipe) {
        return std::nullopt;
    }
    given = true;
    return PaintJob{id, *recipe, ReadFilesOf(*recipe)};
}

void Sprite::TakePainting(PaintedPicture done) const {
    given = false;
    // The atlas never gives space back, so a second copy of the picture would fill it for nothing.
    if (uv) {
        return;
    }
    SharedAtlas& atlas = SharedAtlas::Instance();
    const bool placed = Guarded(this, [&] {
        if (done.error) {
            // Thrown again in here, an error from the painting thread ends like one from `Paint`.
            std::rethrow_exception(done.error);
        }
        uv = atlas.Place(std::move(done.cells), done.size);
        outline = std::move(done.outline);
    });
    if (!placed) {
        uv = atlas.Clear();
    }
    PaintAhead::Instance().Painted();
}

const Rect& Sprite::PaintInTime() const {
    PaintAhead& painter = PaintAhead::Instance();
    const Vector2 texels = PaintedSize(*recipe);
    if (painter.MayPaint(texels.x * texels.y)) {
        return Paint();
    }
    // `uv` stays unset, so the next call of `Uv` asks again.
    painter.Hurry(*this);
    painter.Deferred();
    return SharedAtlas::Instance().Clear();
}

} // namespace ostrel
