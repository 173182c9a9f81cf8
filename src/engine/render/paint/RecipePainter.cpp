/*
 * Paints a sprite recipe, a tree of layers, into one bitmap. Each layer gets a canvas of the full
 * output size: its own content comes first, then its inner layers are painted the same way and
 * blended in, and effects are applied to the sum. Placements are handed down the tree as
 * transforms from a box with its middle at zero and y upwards to canvas pixels. The SVG files are
 * gathered into a dictionary before painting begins, so the painter itself only looks them up.
 */
#include "engine/render/paint/RecipePainter.h"

#include "engine/core/Strings.h"
#include "engine/io/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/SharedAtlas.h"
#include "engine/render/paint/BitmapFilters.h"
#include "engine/render/paint/ImageFormats.h"

namespace ostrel {

namespace {

std::string GradientStops(const List<std::string>& colors) {
    std::string stops;
    for (int i = 0; i < colors.Count(); ++i) {
        const std::optional<Color> color = Color::Parse(Trim(colors[i]));
        // Requiring two colours also keeps the division by `Count() - 1` below from being one by
        // zero.
        if (!color || colors.Count() < 2) {
            throw DataError(Format("\"{0}\" is no list of colours for a gradient", Join(colors, ",")));
        }
        // The alpha is cut off here because it goes into `stop-opacity` instead.
        const std::string withoutAlpha = color->ToString().substr(0, std::strlen("#RRGGBB"));
        // Stops are spread evenly from 0 to 1: three colours land at 0, 0.5 and 1.
        stops += Format("<stop offset='{0}' stop-color='{1}' stop-opacity='{2}'/>",
                        static_cast<float>(i) / (colors.Count() - 1), withoutAlpha, color->a);
    }
    return stops;
}

/// Turns each "linear(a, b)" and "radial(a, b)" into a gradient of SVG's own.
std::string ExpandGradients(std::string shapes) {
    constexpr std::pair<std::string_view, std::string_view> kinds[] = {
        {"linear(", "<linearGradient id='{0}' x1='0%' y1='0%' x2='0%' y2='100%'>{1}</linearGradient>"},
        {"radial(", "<radialGradient id='{0}' cx='50%' cy='50%' r='50%'>{1}</radialGradient>"}};
    std::string definitions;
    for (const auto& [opening, pattern] : kinds) {
        for (size_t at = shapes.find(opening); at != shapes.npos; at = shapes.find(opening, at)) {
            const size_t first = at + opening.size();
            // Without a closing bracket, `find` gives `npos`, and the colours run to the end of
            // the text.
            const size_t end = std::min(shapes.find(')', first), shapes.size());
            // The length of the definitions so far serves as a number: it grows with each
            // gradient, so no two ids are alike, and the first is "gradient0".
            const std::string id = "gradient" + std::to_string(definitions.size());
            definitions += Format(pattern, id, GradientStops(Split(shapes.substr(first, end - first), ",")));
            // The closing bracket is left in place to close the new text: "linear(red, blue)"
            // turns into "url(#gradient0)". That holds neither keyword, so searching on from `at`
            // does not find it again.
            shapes.replace(at, end - at, "url(#" + id);
        }
    }
    return "<defs>" + definitions + "</defs>" + shapes;
}

Affine Scaling(Vector2 factors) {
    return Affine::Of({}, 0, factors);
}

/// Paints layers on canvases of one size. A placement leads from the middle of a layer's box to the canvas's pixels.
class Painter {
public:
    // The sources are kept by reference and must outlive the painter.
    Painter(int width, int height, const PaintSources& sources) : width(width), height(height), sources(sources) {}

    // `outer` places the box of the holding layer, and `outerBox` is that box's size. An inner
    // layer inherits the whole placement of its holder, including rotation and flips.
    Bitmap Paint(const RecipeLayer& layer, const Affine& outer, Vector2 outerBox) const {
        const Vector2 box = layer.size.value_or(outerBox);
        // Stretching enlarges the drawing and leaves the box as it is: a 50 by 50 layer in a 100
        // by 200 box is scaled by 2 and 4. The offset below is then scaled as well.
        const Affine fitted = layer.stretch ? outer * Scaling({outerBox.x / box.x, outerBox.y / box.y}) : outer;
        const Vector2 flips(layer.flipX ? -1 : 1, layer.flipY ? -1 : 1);
        // A flip is a negative scale about the middle of the box, so it mirrors the layer without
        // moving it.
        const Affine placement = fitted * Affine::Of(layer.offset, layer.rotation, layer.scale * flips);

        Bitmap canvas = PaintContent(layer, placement, box);
        for (const RecipeLayer& inner : layer.layers) {
            // Blending onto this layer's own canvas keeps `Erase` and `Inside` to what this layer
            // has painted so far; they cannot touch its siblings. The order of the list therefore
            // matters.
            Blend(canvas, Paint(inner, placement, box), inner.blend);
        }
        // The root of the area factor is the mean scale: axes of 2 and 8 give 4. It is taken from
        // `fitted`, so a layer's own scale does not thicken its outline, while those of the layers
        // around it do.
        Finish(canvas, layer, std::sqrt(std::abs(fitted.xAxis.Cross(fitted.yAxis))));
        return canvas;
    }

private:
    // A layer may have several kinds of content; they are stacked with the SVG shapes at the
    // bottom, then file, emoji and text.
    Bitmap PaintContent(const RecipeLayer& layer, const Affine& placement, Vector2 box) const {
        Bitmap canvas = layer.svg.empty() ? Bitmap(width, height) : PaintShapes(layer.svg, placement, box);
        const auto add = [&](const Bitmap& picture, float scale) {
            DrawOver(canvas, Placed(picture, placement * Scaling({scale, scale}), width, height));
        };
        if (!layer.file.empty()) {
            // The file is rasterised at about the size it will cover: a box 48 wide under an x
            // axis of length 2 asks for 96 pixels. Only the x axis is measured, so an uneven
            // stretch is left to the placing of pixels.
            const Bitmap picture = PaintFile(layer.file, box * Length(placement.xAxis));
            // The smaller ratio fits the whole picture into the box with its proportions kept.
            add(picture, std::min(box.x / picture.Width(), box.y / picture.Height()));
        }
        if (!layer.emoji.empty()) {
            const Bitmap picture = sources.faces.PaintEmoji(layer.emoji);
            // The height is matched to the shorter side of the box; the 1 avoids dividing by zero
            // for an empty picture.
            add(picture, std::min(box.x, box.y) / std::max(picture.Height(), 1));
        }
        if (!layer.text.empty()) {
            // Letters are sized by the box's height alone, so a long text may reach beyond its
            // width.
            add(Trimmed(sources.faces.PaintText(layer.text)), box.y / FontFaces::PaintedEm);
        }
        return canvas;
    }

    /// The placement goes into the SVG, so that shapes are not blurred by being scaled as pixels.
    Bitmap PaintShapes(const std::string& shapes, const Affine& placement, Vector2 box) const {
        // SVG counts down from the top left corner, so in a 96 by 96 box its (0, 0) becomes (-48,
        // 48). `toSvg` makes the opposite turn for the whole canvas.
        const Affine fromSvg = Affine::Of({-box.x / 2, box.y / 2, 0}, 0, {1, -1});
        const Affine toSvg = Affine::Of({0, static_cast<float>(height), 0}, 0, {1, -1});
        const Affine whole = toSvg * placement * fromSvg;
        const std::string matrix = Format("{0:F5} {1:F5} {2:F5} {3:F5} {4:F5} {5:F5}", whole.xAxis.x, whole.xAxis.y,
                                          whole.yAxis.x, whole.yAxis.y, whole.origin.x, whole.origin.y);
        const Bitmap picture = PaintSvg(Format("<svg width='{0}' height='{1}'><g transform='matrix({2})'>{3}</g></svg>",
                                               width, height, matrix, ExpandGradients(shapes)));
        return Cropped(picture, 0, 0, width, height);
    }

    Bitmap PaintFile(const std::string& path, Vector2 pixels) const {
        const std::string* document = sources.files.Find(path);
        if (!document) {
            throw DataError(path + ".svg: there is no such file");
        }
        return PaintSvg(*document, CeilToInt(pixels.x), CeilToInt(pixels.y));
    }

    static void Blend(Bitmap& canvas, const Bitmap& top, LayerBlend blend) {
        switch (blend) {
        case LayerBlend::Over:
            return DrawOver(canvas, top);
        case LayerBlend::Inside:
            return DrawInside(canvas, top);
        case LayerBlend::Erase:
            return Erase(canvas, top);
        }
    }

    // The order matters: colour changes come before the outline and shadow, which keep their own
    // colours; the shadow is cast by the outlined shape; opacity comes last and fades them all
    // together.
    static void Finish(Bitmap& canvas, const RecipeLayer& layer, float texelsPerPixel) {
        const auto putBehind = [&](Bitmap behind) {
            DrawOver(behind, canvas);
            canvas = std::move(behind);
        };
        if (layer.hue != 0 || layer.saturation != 1 || layer.brightness != 1) {
            ShiftColors(canvas, layer.hue, layer.saturation, layer.brightness);
        }
        if (layer.tint != Color::White()) {
            Tint(canvas, layer.tint);
        }
        if (const auto& outline = layer.outline) {
            putBehind(Outline(canvas, outline->width * texelsPerPixel, outline->color));
        }
        if (const auto& shadow = layer.shadow) {
            putBehind(Shadow(canvas, shadow->offset * texelsPerPixel, shadow->blur * texelsPerPixel, shadow->color));
        }
        if (layer.opacity != 1) {
            Tint(canvas, Color::White().WithAlpha(layer.opacity));
        }
    }

    int width;
    int height;
    const PaintSources& sources;
};

void ReadFilesOf(const RecipeLayer& layer, Dictionary<std::string, std::string>& files) {
    if (!layer.file.empty() && !files.Contains(layer.file)) {
        // A missing file is passed over here and only becomes an error when `PaintFile` looks for
        // it.
        if (const OptionalString document = Resources::Instance().ReadText(layer.file, ".svg")) {
            files[layer.file] = *document;
        }
    }
    for (const RecipeLayer& inner : layer.layers) {
        ReadFilesOf(inner, files);
    }
}

} // namespace

Dictionary<std::string, std::string> ReadFilesOf(const SpriteRecipe& recipe) {
    Dictionary<std::string, std::string> files;
    ReadFilesOf(recipe.picture, files);
    return files;
}

Bitmap PaintRecipe(const SpriteRecipe& recipe) {
    // `PaintSources` only refers to the dictionary, a temporary that lives until this call has
    // returned.
    return PaintRecipe(recipe, {Font::Instance().Faces(), ReadFilesOf(recipe)});
}

Vector2 PaintedSize(const SpriteRecipe& recipe) {
    const Vector2 size = recipe.Size();
    // Lowers the resolution where the longer side would exceed the atlas limit; both sides share
    // the factor, so the proportions hold up to rounding.
    const float resolution = std::min(recipe.resolution, SharedAtlas::LargestPicture / std::max(size.x, size.y));
    return {static_cast<float>(std::max(RoundToInt(size.x * resolution), 1)),
            static_cast<float>(std::max(RoundToInt(size.y * resolution), 1))};
}

Bitmap PaintRecipe(const SpriteRecipe& recipe, const PaintSources& sources) {
    const Vector2 size = recipe.Size();
    const Vector2 texels = PaintedSize(recipe);
    const int width = static_cast<int>(texels.x);
    const int height = static_cast<int>(texels.y);
    // The scale comes from the rounded size, not from the resolution, so the box fills the canvas
    // exactly. A 96 by 96 recipe painted at 192 by 192 gets its middle at (96, 96) and a scale of
    // 2.
    const Affine placement = Affine::Of(Vector2(width, height) / 2, 0, {width / size.x, height / size.y});
    return Painter(width, height, sources).Paint(recipe.picture, placement, size);
}

} // namespace ostrel
