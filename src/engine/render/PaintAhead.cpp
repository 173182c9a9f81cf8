#include "engine/render/PaintAhead.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"

namespace ostrel {

namespace {

constexpr std::string_view digits = "0123456789";

/// Painting ahead stops once the frame has run this long. A picture takes up to a millisecond or two.
constexpr std::chrono::microseconds busyFrame{3000};
/// A picture that is to be shown is painted at once while the frame has run less than this, which leaves room in a
/// frame of sixty a second for the pictures that overrun it.
constexpr std::chrono::microseconds shortFrame{6000};

} // namespace

PaintAhead::PaintAhead() {
    Foresee(digits);
    App().Phase(FramePhase::Input).Add([this] {
        frameStart = std::chrono::steady_clock::now();
        paintedThisFrame = 0;
    });
    App().Phase(FramePhase::Drawing).Add([this] { PaintSome(); });
}

void PaintAhead::Foresee(std::string_view text) {
    for (const char32_t letter : DecodeUtf8(text)) {
        if (foreseen.Add(letter)) {
            letters.Add(letter);
        }
    }
}

bool PaintAhead::MayPaint(bool waited) const {
    // A long frame paints one picture that has waited, so that all are painted in the end however long the frames.
    return unlimited > 0 || FrameSoFar() < shortFrame || (waited && paintedThisFrame == 0);
}

void PaintAhead::PaintSome() {
    if (Input::Instance().IsPointerDown()) {
        return;
    }
    while (FrameSoFar() < busyFrame && PaintOne()) {
    }
}

bool PaintAhead::PaintOne() {
    // The digits go first, since every counter shows them; the other letters wait for the loaded sprites, which a
    // scene that has just loaded shows at once.
    if (MakeGlyph(static_cast<int>(digits.size()))) {
        return true;
    }
    while (next < waiting.Count()) {
        const Ref<Sprite> sprite = waiting[next++];
        if (!sprite->IsPainted()) {
            sprite->Paint();
            return true;
        }
    }
    waiting.Clear();
    next = 0;
    return MakeGlyph(letters.Count());
}

bool PaintAhead::MakeGlyph(int until) {
    Font& font = Font::Instance();
    while (nextLetter < std::min(until, letters.Count())) {
        const char32_t letter = letters[nextLetter++];
        if (!font.HasGlyph(letter)) {
            font.GlyphOf(letter);
            return true;
        }
    }
    return false;
}

} // namespace ostrel
