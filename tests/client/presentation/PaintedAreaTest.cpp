#include "client/presentation/boxes/MessageBoxManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "support/GameTest.h"

namespace ostrel {
namespace {

class PaintedArea : public GameTest {};

/// A frame that paints the whole screen once more, such as a layer drawn under the ground or a shade that nobody sees,
/// takes it over the limit.
TEST_F(PaintedArea, TheZooAsItFirstShowsPaintsEachPixelAFewTimesAtMostAndABoxOnlyItsPanelMore) {
    Screen::Instance().SetSize({1280, 720});
    ASSERT_TRUE(LaunchGame());
    RunFrames(120);
    Graphics::Instance().Screenshot();
    EXPECT_LE(Graphics::Instance().PaintedPerPixel(), 3.5);
    const double zoo = Graphics::Instance().PaintedPerPixel();

    // The shade behind a box dims the zoo in place, so only the box's own panel is painted over it.
    MessageBoxManager::Instance()->Open("HeartShopMessageBox");
    RunFrames(60);
    Graphics::Instance().Screenshot();
    EXPECT_LE(Graphics::Instance().PaintedPerPixel() - zoo, 1.2);
}

} // namespace
} // namespace ostrel
