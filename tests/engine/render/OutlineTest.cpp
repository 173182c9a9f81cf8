#include "engine/render/Outline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrel {
namespace {

/// Whether a point lies inside a convex polygon whose corners go anticlockwise, or on its edge.
bool Inside(const List<Vector2>& corners, Vector2 point) {
    for (int i = 0; i < corners.Count(); ++i) {
        const Vector2 from = corners[i];
        const Vector2 to = corners[(i + 1) % corners.Count()];
        if ((to - from).Cross(point - from) < -1e-4f) {
            return false;
        }
    }
    return true;
}

Bitmap Painted(int width, int height, const std::function<bool(int x, int y)>& shows) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.At(x, y) = shows(x, y) ? Pixel{10, 10, 10, 10} : Pixel{};
        }
    }
    return picture;
}

struct Shape {
    const char* name;
    Bitmap picture;
    /// The most of the rectangle that the outline may take; 0 for none.
    float mostShare;
};

TEST(Outline, HoldsEveryPixelThatShowsWithRoomToSpareAndSparesTheClearMargins) {
    const List<Shape> shapes = {
        {"diamond",
         Painted(160, 80, [](int x, int y) { return std::abs(x - 79.5f) / 80 + std::abs(y - 39.5f) / 40 < 1; }), 0.8f},
        {"disc", Painted(120, 120, [](int x, int y) { return Length(Vector2(x - 59.5f, y - 59.5f)) < 40; }), 0.6f},
        {"dot in a corner", Painted(100, 100, [](int x, int y) { return x < 10 && y > 90; }), 0.1f},
        {"full", Painted(50, 50, [](int, int) { return true; }), 0},
        {"clear", Painted(50, 50, [](int, int) { return false; }), 0},
    };
    for (const auto& [name, picture, mostShare] : shapes) {
        SCOPED_TRACE(name);
        const List<Vector2> corners = TightOutline(picture);
        if (mostShare == 0) {
            EXPECT_TRUE(corners.IsEmpty());
            continue;
        }
        ASSERT_GE(corners.Count(), 3);
        EXPECT_LE(corners.Count(), 8);
        EXPECT_LE(AreaOf(corners), mostShare);
        EXPECT_TRUE(corners.All([](Vector2 c) { return c.x >= 0 && c.x <= 1 && c.y >= 0 && c.y <= 1; }));
        // Every pixel that shows, and those a few pixels round it that a smaller size of the atlas blends in.
        const Vector2 size = picture.Size();
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (picture.At(x, y).a == 0) {
                    continue;
                }
                for (const Vector2 reach : {Vector2(-4, -4), Vector2(5, -4), Vector2(-4, 5), Vector2(5, 5)}) {
                    const Vector2 point = Vector2(Clamp(x + reach.x, 0.0f, size.x), Clamp(y + reach.y, 0.0f, size.y));
                    ASSERT_TRUE(Inside(corners, point * Vector2(1 / size.x, 1 / size.y))) << x << ", " << y;
                }
            }
        }
    }
}

TEST(Outline, BandsHoldWhatShowsInEachAndLeaveOutThoseOfNothing) {
    // Two puffs, one low on the left and one high on the right, with nothing between them.
    const Bitmap picture = Painted(100, 90, [](int x, int y) { return (x < 30 && y < 15) || (x >= 70 && y >= 75); });
    const List<Rect> bands = TightBands(picture, 6);
    ASSERT_EQ(bands.Count(), 4);
    for (const Rect& band : {bands[0], bands[1]}) {
        EXPECT_LE(band.min.x, 0.0f);
        EXPECT_GE(band.max.x, 0.3f);
        EXPECT_LE(band.max.x, 0.32f);
    }
    for (const Rect& band : {bands[2], bands[3]}) {
        EXPECT_GE(band.min.x, 0.68f);
        EXPECT_LE(band.min.x, 0.7f);
        EXPECT_GE(band.max.x, 1.0f);
    }
    EXPECT_EQ(bands.First().min.y, 0.0f);
    EXPECT_EQ(bands.Last().max.y, 1.0f);
}

} // namespace
} // namespace ostrel
