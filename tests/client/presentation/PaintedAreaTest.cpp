#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "support/GameTest.h"

namespace ostrel {
namespace {

class PaintedArea : public GameTest {};

/// A frame that paints the whole screen once more, such as a layer drawn under the ground or a shade that nobody sees,
/// takes it over the limit.
TEST_F(PaintedArea, TheZooAsItFirstShowsPaintsEachPixelOfTheScreenAFewTimesAtMost) {
    Screen::Instance().SetSize({1280, 720});
    ASSERT_TRUE(LaunchGame());
    RunFrames(120);
    Graphics::Instance().Screenshot();
    EXPECT_LE(Graphics::Instance().PaintedPerPixel(), 4.5);
}

} // namespace
} // namespace ostrel
