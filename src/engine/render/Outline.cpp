#include "engine/render/Outline.h"

#include <algorithm>
#include <optional>

namespace ostrel {

namespace {

/// More corners than these cost more in triangles than the pixels they spare.
constexpr int mostCorners = 8;
/// The shape is worth drawing only when it spares this share of the rectangle.
constexpr float leastSpared = 0.1f;
/// The pixels to spare round what shows. A smaller size of the atlas blends so many of them into one of its pixels,
/// and filtering reaches one further.
constexpr float spare = 8;
/// How far a corner may be cut off inside the pixels to spare.
constexpr float deepestCut = spare / 4;

/// Anticlockwise, without corners that lie on a straight side.
List<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> hull(2 * points.size());
    size_t count = 0;
    const auto add = [&](Vector2 point, size_t floor) {
        while (count >= floor && (hull[count - 1] - hull[count - 2]).Cross(point - hull[count - 2]) <= 0) {
            --count;
        }
        hull[count++] = point;
    };
    for (const Vector2 point : points) {
        add(point, 2);
    }
    const size_t lower = count + 1;
    for (auto point = points.rbegin() + 1; point != points.rend(); ++point) {
        add(*point, lower);
    }
    List<Vector2> corners;
    for (size_t i = 0; i + 1 < count; ++i) {
        corners.Add(hull[i]);
    }
    return corners;
}

/// Keeps what lies inside the rectangle from (0, 0) to `size`.
List<Vector2> CutToRectangle(const List<Vector2>& shape, Vector2 size) {
    List<Vector2> polygon = shape;
    for (int side = 0; side < 4; ++side) {
        const auto inside = [&](Vector2 p) {
            switch (side) {
            case 0:
                return p.x;
            case 1:
                return size.x - p.x;
            case 2:
                return p.y;
            default:
                return size.y - p.y;
            }
        };
        List<Vector2> cut;
        for (int i = 0; i < polygon.Count(); ++i) {
            const Vector2 from = polygon[i];
            const Vector2 to = polygon[(i + 1) % polygon.Count()];
            const float a = inside(from);
            const float b = inside(to);
            if (a >= 0) {
                cut.Add(from);
            }
            if ((a >= 0) != (b >= 0)) {
                cut.Add(from + (to - from) * (a / (a - b)));
            }
        }
        polygon = std::move(cut);
    }
    return polygon;
}

/// Where the side through `a` and `b` and the side through `c` and `d`, drawn on past `b` and back past `c`, meet.
std::optional<Vector2> Extended(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const Vector2 first = b - a;
    const Vector2 second = c - d;
    const float turn = first.Cross(second);
    if (std::abs(turn) <= 1e-6f) {
        return std::nullopt;
    }
    const float along = (c - b).Cross(second) / turn;
    const float back = (c - b).Cross(first) / turn;
    if (along < 0 || back < 0) {
        return std::nullopt;
    }
    return b + first * along;
}

/// Takes corners away until there are few enough: a corner that can be cut off inside the pixel to spare goes first,
/// then the side whose two neighbours, drawn on until they meet, add the least area while meeting in the rectangle.
/// False when no more can go.
bool TakeCorners(List<Vector2>& corners, Vector2 size) {
    while (corners.Count() > mostCorners) {
        const int count = corners.Count();
        const auto at = [&](int i) { return corners[(i + count) % count]; };
        std::optional<int> cut;
        for (int i = 0; i < count && !cut; ++i) {
            const Vector2 across = at(i + 1) - at(i - 1);
            const float depth = across.Cross(at(i) - at(i - 1)) / std::max(Length(across), 1e-6f);
            if (std::abs(depth) <= deepestCut) {
                cut = i;
            }
        }
        if (cut) {
            corners.RemoveAt(*cut);
            continue;
        }
        std::optional<std::pair<int, Vector2>> best;
        float least = 0;
        for (int i = 0; i < count; ++i) {
            const std::optional<Vector2> meeting = Extended(at(i - 1), at(i), at(i + 1), at(i + 2));
            if (!meeting || meeting->x < -1e-3f || meeting->y < -1e-3f || meeting->x > size.x + 1e-3f ||
                meeting->y > size.y + 1e-3f) {
                continue;
            }
            const float added = std::abs((at(i + 1) - at(i)).Cross(*meeting - at(i))) / 2;
            if (!best || added < least) {
                best = {{i, *meeting}};
                least = added;
            }
        }
        if (!best) {
            return false;
        }
        const auto [side, meeting] = *best;
        corners[side] = meeting;
        corners.RemoveAt((side + 1) % count);
    }
    return true;
}

} // namespace

float AreaOf(std::span<const Vector2> corners) {
    float twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        twice += corners[i].Cross(corners[(i + 1) % corners.size()]);
    }
    return std::abs(twice) / 2;
}

List<Rect> TightBands(const Bitmap& picture, int bands) {
    const Vector2 share(1.0f / std::max(picture.Width(), 1), 1.0f / std::max(picture.Height(), 1));
    List<Rect> found;
    for (int band = 0; band < bands; ++band) {
        const int bottom = picture.Height() * band / bands;
        const int top = picture.Height() * (band + 1) / bands;
        int left = picture.Width();
        int right = -1;
        // The rows beside the band count too, since filtering reaches them.
        for (int y = std::max(bottom - 1, 0); y < std::min(top + 1, picture.Height()); ++y) {
            for (int x = 0; x < left; ++x) {
                if (picture.At(x, y).a != 0) {
                    left = x;
                }
            }
            for (int x = picture.Width() - 1; x > right; --x) {
                if (picture.At(x, y).a != 0) {
                    right = x;
                }
            }
        }
        if (right < left || top == bottom) {
            continue;
        }
        const Vector2 low(static_cast<float>(std::max(left - 1, 0)), static_cast<float>(bottom));
        const Vector2 high(static_cast<float>(std::min(right + 2, picture.Width())), static_cast<float>(top));
        found.Add({low * share, high * share});
    }
    return found;
}

List<Vector2> TightOutline(const Bitmap& picture) {
    // The corners of the first and last pixel that shows in each row, the pixels to spare further out.
    std::vector<Vector2> points;
    for (int y = 0; y < picture.Height(); ++y) {
        int first = 0;
        while (first < picture.Width() && picture.At(first, y).a == 0) {
            ++first;
        }
        if (first == picture.Width()) {
            continue;
        }
        int last = picture.Width() - 1;
        while (picture.At(last, y).a == 0) {
            --last;
        }
        for (const float x : {first - spare, last + 1 + spare}) {
            points.emplace_back(x, y - spare);
            points.emplace_back(x, y + 1 + spare);
        }
    }
    if (points.size() < 3) {
        return {};
    }
    const Vector2 size = picture.Size();
    List<Vector2> corners = CutToRectangle(ConvexHull(std::move(points)), size);
    if (corners.Count() < 3 || !TakeCorners(corners, size) || AreaOf(corners) > (1 - leastSpared) * size.x * size.y) {
        return {};
    }
    for (Vector2& corner : corners) {
        corner = corner * Vector2(1 / size.x, 1 / size.y);
    }
    return corners;
}

} // namespace ostrel
