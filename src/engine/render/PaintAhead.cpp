#include "engine/render/PaintAhead.h"

#include "engine/input/Input.h"
#include "engine/render/Font.h"

namespace ostrel {

namespace {

/// Painting stops once the frame has run this long. A picture takes up to a millisecond or two.
constexpr std::chrono::microseconds busyFrame{3000};

} // namespace

PaintAhead::PaintAhead() {
    App().Phase(FramePhase::Input).Add([this] { frameStart = std::chrono::steady_clock::now(); });
    App().Phase(FramePhase::Drawing).Add([this] { PaintSome(); });
}

void PaintAhead::PaintSome() {
    if (Input::Instance().IsPointerDown()) {
        return;
    }
    while (std::chrono::steady_clock::now() - frameStart < busyFrame && PaintOne()) {
    }
}

bool PaintAhead::PaintOne() {
    if (!std::exchange(digitsPainted, true)) {
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
            Font::Instance().GlyphOf(digit);
        }
        return true;
    }
    while (next < waiting.Count()) {
        const Ref<Sprite> sprite = waiting[next++];
        if (!sprite->IsPainted()) {
            sprite->Uv();
            return true;
        }
    }
    waiting.Clear();
    next = 0;
    return false;
}

} // namespace ostrel
