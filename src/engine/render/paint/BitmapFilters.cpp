/*
 * Works on whole bitmaps in memory: cutting, scaling, outlines, shadows, colour changes and
 * layering. Pixels hold colours already multiplied by their opacity, so fading scales all four
 * channels alike and clear pixels can be averaged in without darkening an edge. Layering and
 * fading come down to Mix, in whole numbers. Outlines and edge distances rest on
 * SquaredDistancesTo, which like the shadow's blur handles columns first and then rows, since both
 * can be worked out one axis at a time.
 */
#include "engine/render/paint/BitmapFilters.h"

namespace ostrel {

namespace {

constexpr int opaque = 255;
/// The squared distance of a point that has found nothing yet.
constexpr float far = 1e12f;

/// The shares are out of 255, and no channel may come to more. It works on two channels at once, in the halves of a
/// word.
inline Pixel Mix(Pixel a, int shareOfA, Pixel b, int shareOfB) {
    constexpr uint32_t lowBytes = 0x00FF00FF;
    constexpr uint32_t rounding = 0x00800080;
    const auto mix = [&](int shift) {
        const uint32_t sum = (std::bit_cast<uint32_t>(a) >> shift & lowBytes) * shareOfA +
                             (std::bit_cast<uint32_t>(b) >> shift & lowBytes) * shareOfB + rounding;
        return ((sum + (sum >> 8 & lowBytes)) >> 8 & lowBytes) << shift;
    };
    return std::bit_cast<Pixel>(mix(0) | mix(8));
}

Pixel Between(Pixel from, Pixel to, float t) {
    if (from == to) {
        return from;
    }
    const int share = Pixel::ToByte(t);
    // The two shares add up to exactly 255, which keeps Mix within its limit.
    return Mix(from, opaque - share, to, share);
}

// Outline hands in opacities below 0 and above 1, so this counts on ToByte to clamp them.
Pixel Faded(Pixel pixel, float opacity) {
    return Mix(pixel, Pixel::ToByte(opacity), {}, 0);
}

Pixel AtOrClear(const Bitmap& picture, int x, int y) {
    return x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height() ? picture.At(x, y) : Pixel();
}

// Blends the four pixels round a point. Pixel centres lie at halves: x = 2.75 is a quarter of the
// way from pixel 2 to pixel 3, and x = 2.5 is pixel 2 alone. Neighbours beyond the border count as
// clear, which softens the picture's edges.
Pixel Sample(const Bitmap& picture, Vector2 point) {
    const int x = FloorToInt(point.x - 0.5f);
    const int y = FloorToInt(point.y - 0.5f);
    const Vector2 t = point - Vector2(x + 0.5f, y + 0.5f);
    return Between(Between(AtOrClear(picture, x, y), AtOrClear(picture, x + 1, y), t.x),
                   Between(AtOrClear(picture, x, y + 1), AtOrClear(picture, x + 1, y + 1), t.x), t.y);
}

/// Hands each column and then each row of a grid of numbers to `change`.
template <class Change>
void ForEachLine(std::vector<float>& grid, int width, int height, Change change) {
    // Rows lie together in memory and are changed in place, while a column has to be copied out
    // and back.
    std::vector<float> column(height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            column[y] = grid[y * width + x];
        }
        change(std::span(column));
        for (int y = 0; y < height; ++y) {
            grid[y * width + x] = column[y];
        }
    }
    for (int y = 0; y < height; ++y) {
        change(std::span(grid).subspan(y * width, width));
    }
}

/// Lowers each squared distance to the best that any other point of the line offers, by finding the lower envelope of
/// their parabolas (Felzenszwalb and Huttenlocher).
void SpreadDistances(std::span<float> line) {
    struct Parabola {
        int position;
        float height;
        // The place on the line from which this parabola is the lowest, until the next one's
        // begins.
        float lowestFrom;
    };
    std::vector<Parabola> envelope;
    envelope.reserve(line.size());
    for (int i = 0; i < std::ssize(line); ++i) {
        // A point that has found nothing has no distance to offer to others.
        if (line[i] >= far) {
            continue;
        }
        // The first parabola holds from before the start of the line, and as every crossing lies
        // after that, it is never popped.
        float from = -INFINITY;
        while (!envelope.empty()) {
            const Parabola& last = envelope.back();
            // Where the two parabolas cross: with height 0 at positions 0 and 4 that is 16 / 8 =
            // 2. If the crossing comes no later than the start of the last one, that one is
            // nowhere the lowest and is dropped.
            from = (line[i] - last.height + i * i - last.position * last.position) / (2 * (i - last.position));
            if (from > last.lowestFrom) {
                break;
            }
            envelope.pop_back();
        }
        envelope.push_back({i, line[i], from});
    }
    size_t lowest = 0;
    // The heights were copied into the envelope, so the line can be overwritten on the way. The
    // index only moves forward, which keeps the whole pass linear. A line with one 0 at position 1
    // and nothing else found becomes 1, 0, 1, 4; a line with nothing found stays as it is.
    for (int i = 0; i < std::ssize(line) && !envelope.empty(); ++i) {
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].lowestFrom < i) {
            ++lowest;
        }
        const int gap = i - envelope[lowest].position;
        line[i] = envelope[lowest].height + gap * gap;
    }
}

// For each pixel, the squared distance to the shape, or to what is outside it if toClear is set.
// Partly covered pixels place the edge within a pixel: cover of a half or more starts at 0, a
// cover of 0.2 at 0.3 squared. If no pixel qualifies, the values all stay at far.
std::vector<float> SquaredDistancesTo(const Bitmap& picture, bool toClear) {
    std::vector<float> squares;
    squares.reserve(picture.Pixels().size());
    for (const Pixel pixel : picture.Pixels()) {
        const int cover = toClear ? opaque - pixel.a : pixel.a;
        const float shortfall = std::max(0.5f - cover / float{opaque}, 0.0f);
        squares.push_back(cover == 0 ? far : shortfall * shortfall);
    }
    ForEachLine(squares, picture.Width(), picture.Height(), SpreadDistances);
    return squares;
}

void BoxBlur(std::span<float> line, int radius) {
    const int count = static_cast<int>(line.size());
    // Running sums make the cost independent of the radius, and they are complete before the line
    // is overwritten.
    std::vector<float> sums(count + 1);
    for (int i = 0; i < count; ++i) {
        sums[i + 1] = sums[i] + line[i];
    }
    for (int i = 0; i < count; ++i) {
        line[i] = (sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)]) / (2 * radius + 1);
    }
}

/// Keeps the lightest and the darkest channel, so a colour stays as vivid as it was.
Color WithHueTurned(Color color, float degrees) {
    const float high = std::max({color.r, color.g, color.b});
    const float range = high - std::min({color.r, color.g, color.b});
    // Greys have no hue to turn, and the divisions below need a range above 0.
    if (range == 0) {
        return color;
    }
    // The hue in sixths of the circle: red at 0, green at 2, blue at 4. This first value is for
    // blue as the highest channel.
    float sixths = 4 + (color.r - color.g) / range;
    if (high == color.r) {
        sixths = (color.g - color.b) / range;
    } else if (high == color.g) {
        sixths = 2 + (color.b - color.r) / range;
    }
    const auto channel = [&](float start) {
        const float turned = start + sixths + degrees / 60;
        // Wraps into 0 to 6 for negative turns too. Pure red turned by 120 degrees gets places 1,
        // 5 and 3 for its three channels, which gives 0, 1, 0: green.
        const float place = turned - 6 * std::floor(turned / 6);
        return high - range * Clamp01(std::min(place, 4 - place));
    };
    return {channel(5), channel(3), channel(1), color.a};
}

} // namespace

// The area may reach past the picture, and x and y may be negative, which moves the picture right
// and down; Shadow makes use of that.
Bitmap Cropped(const Bitmap& picture, int x, int y, int width, int height) {
    Bitmap part(width, height);
    DrawOver(part, picture, -x, -y);
    return part;
}

Bitmap Trimmed(const Bitmap& picture) {
    std::optional<Rect> used;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a != 0) {
                const Vector2 point(x, y);
                used = used ? used->Including(point) : Rect{point, point};
            }
        }
    }
    // The corners are pixels that are both included, hence the 1: columns 3 to 5 are 3 wide. A
    // picture with nothing visible gives an empty bitmap.
    return used ? Cropped(picture, used->min.x, used->min.y, used->Width() + 1, used->Height() + 1) : Bitmap();
}

Bitmap Halved(const Bitmap& picture) {
    // Odd sizes round up, so 5 columns become 3 and the last one is averaged with clear pixels.
    Bitmap half((picture.Width() + 1) / 2, (picture.Height() + 1) / 2);
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            const std::array four{picture.At(2 * x, 2 * y), AtOrClear(picture, 2 * x + 1, 2 * y),
                                  AtOrClear(picture, 2 * x, 2 * y + 1), AtOrClear(picture, 2 * x + 1, 2 * y + 1)};
            const auto mean = [&](uint8_t Pixel::*channel) -> uint8_t {
                return (four[0].*channel + four[1].*channel + four[2].*channel + four[3].*channel + 2) / 4;
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

// The placement takes the picture's centre, not its corner, as its origin.
Bitmap Placed(const Bitmap& picture, const Affine& placement, int width, int height) {
    // Sampling passes over pixels once the picture shrinks to less than half.
    const float scale = std::max(Length(placement.xAxis), Length(placement.yAxis));
    if (scale < 0.5f && picture.Width() > 1 && picture.Height() > 1) {
        const Bitmap half = Halved(picture);
        // The half is drawn twice as large, so each step doubles the scale: 0.2 becomes 0.4 and
        // then 0.8, which is sampled. The shift makes up for odd sizes: 5 pixels halve to 3, which
        // stand for 6, so their centre lies 3 - 2.5 = 0.5 further on.
        return Placed(half, placement * Affine::Of(half.Size() - picture.Size() / 2, 0, {2, 2}), width, height);
    }

    Bitmap canvas(width, height);
    // One pixel more on each side, for the soft edge that Sample gives beyond the border.
    const Rect reach = placement.Bounds(Rect::Around({}, picture.Size() + Vector2(2, 2)));
    const Rect area = reach.Intersection({{}, canvas.Size()});
    const Affine toPicture = placement.Inverse();
    for (int y = area.min.y; y < std::min<float>(area.max.y, height); ++y) {
        for (int x = area.min.x; x < std::min<float>(area.max.x, width); ++x) {
            canvas.At(x, y) = Sample(picture, toPicture.Point({x + 0.5f, y + 0.5f, 0}).XY() + picture.Size() / 2);
        }
    }
    return canvas;
}

std::vector<float> DistancesFromEdge(const Bitmap& picture) {
    std::vector<float> distances = SquaredDistancesTo(picture, false);
    const std::vector<float> inside = SquaredDistancesTo(picture, true);
    for (size_t i = 0; i < distances.size(); ++i) {
        // Positive outside the shape and negative within: an opaque pixel 2 away from the nearest
        // clear one gets 0 - 2 = -2.
        distances[i] = std::sqrt(distances[i]) - std::sqrt(inside[i]);
    }
    return distances;
}

Bitmap Outline(const Bitmap& picture, float width, Color color) {
    const Pixel paint = Pixel::Of(color);
    Bitmap outline(picture.Width(), picture.Height());
    std::ranges::transform(SquaredDistancesTo(picture, false), outline.Pixels().begin(),
                           [&](float square) { return Faded(paint, width + 0.5f - std::sqrt(square)); });
    return outline;
}

Bitmap Shadow(const Bitmap& picture, Vector2 offset, float blur, Color color) {
    Bitmap shadow = Cropped(picture, -RoundToInt(offset.x), -RoundToInt(offset.y), picture.Width(), picture.Height());
    std::vector<float> cover(shadow.Pixels().size());
    std::ranges::transform(shadow.Pixels(), cover.begin(), [](Pixel pixel) { return pixel.a / float{opaque}; });

    // Three boxes come close to a bell curve.
    constexpr int passes = 3;
    ForEachLine(cover, shadow.Width(), shadow.Height(), [&](std::span<float> line) {
        for (int pass = 0; pass < passes && blur > 0; ++pass) {
            // The radius is a third of the blur, rounded up: a blur of 4 gives three passes of
            // radius 2, which reach 6 pixels. With a blur of 0 the cover stays sharp.
            BoxBlur(line, CeilToInt(blur / passes));
        }
    });
    const Pixel paint = Pixel::Of(color);
    std::ranges::transform(cover, shadow.Pixels().begin(), [&](float share) { return Faded(paint, share); });
    return shadow;
}

void ShiftColors(Bitmap& picture, float hue, float saturation, float brightness) {
    for (Pixel& pixel : picture.Pixels()) {
        if (pixel.a == 0) {
            continue;
        }
        Color color = WithHueTurned(pixel.ToColor(), hue);
        const float light = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        // Saturation 1 changes nothing and 0 gives grey. Above 1 it pushes channels away from the
        // grey and maybe out of range, 0.8 against a grey of 0.5 going to 1.1 at 2, so they are
        // clamped before they are stored.
        color = LerpUnclamped(Color(light, light, light), color, saturation);
        // Brightness 1 changes nothing; 0.25 goes three quarters of the way to black, and 1.5 half
        // of the way to white.
        color = Lerp(color, brightness > 1 ? Color::White() : Color::Black(), std::abs(brightness - 1));
        pixel = Pixel::Of({Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), pixel.a / float{opaque}});
    }
}

void Tint(Bitmap& picture, Color color) {
    const Pixel tint = Pixel::Of(color);
    const auto times = [](int a, int b) { return static_cast<uint8_t>((a * b + opaque / 2) / opaque); };
    for (Pixel& pixel : picture.Pixels()) {
        // Both sides carry their opacity in their colours, so multiplying channel by channel keeps
        // the product in that form.
        pixel = {times(pixel.r, tint.r), times(pixel.g, tint.g), times(pixel.b, tint.b), times(pixel.a, tint.a)};
    }
}

void DrawOver(Bitmap& canvas, const Bitmap& top, int x, int y) {
    // The loops cover just the overlap, so the top may hang over any side or miss the canvas
    // altogether.
    for (int row = std::max(y, 0); row < std::min(y + top.Height(), canvas.Height()); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + top.Width(), canvas.Width()); ++column) {
            const Pixel over = top.At(column - x, row - y);
            Pixel& under = canvas.At(column, row);
            if (over.a != 0) {
                // The top's full share is right because its colour is already scaled by its
                // opacity. No channel exceeds that opacity, so the sum stays within Mix's limit.
                under = over.a == opaque ? over : Mix(over, opaque, under, opaque - over.a);
            }
        }
    }
}

void DrawInside(Bitmap& canvas, const Bitmap& top) {
    std::ranges::transform(canvas.Pixels(), top.Pixels(), canvas.Pixels().begin(),
                           [](Pixel under, Pixel over) { return Mix(over, under.a, under, opaque - over.a); });
}

void Erase(Bitmap& canvas, const Bitmap& top) {
    // Only the opacity of the top counts, not its colour: where it is opaque the canvas becomes
    // clear. The sizes must match here as well.
    std::ranges::transform(canvas.Pixels(), top.Pixels(), canvas.Pixels().begin(),
                           [](Pixel under, Pixel over) { return Mix(under, opaque - over.a, {}, 0); });
}

} // namespace ostrel
