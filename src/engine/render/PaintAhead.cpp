#include "engine/render/PaintAhead.h"

#include "engine/input/Input.h"
#include "engine/render/Font.h"

#include <chrono>

namespace ostrel {

namespace {

/// Of each frame. Painting a picture takes up to a millisecond or two.
constexpr std::chrono::microseconds budget{1500};

} // namespace

PaintAhead::PaintAhead() {
    App().Phase(FramePhase::Drawing).Add([this] { PaintSome(); });
}

void PaintAhead::PaintSome() {
    if (Input::Instance().IsPointerDown()) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    while (PaintOne() && std::chrono::steady_clock::now() - start < budget) {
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
