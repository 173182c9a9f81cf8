#include "engine/render/PaintAhead.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/paint/PaintThread.h"

namespace ostrel {

namespace {

constexpr std::string_view digits = "0123456789";

/// A picture that is to be shown is painted at once while the frame has run less than this, if it is no larger than
/// this many texels (a recipe of 64 pixels square), which take well under a millisecond.
constexpr std::chrono::microseconds shortFrame{3000};
constexpr float smallPicture = 128 * 128;
/// Loaded pictures that the thread is given at a time, so that one to be shown now waits behind few.
constexpr int aheadAtOnce = 4;
/// Pairs of letters whose kerning is measured in a frame, on this thread: each shapes a line, a few microseconds.
constexpr int pairsAtOnce = 24;

} // namespace

PaintAhead::PaintAhead() : thread(std::make_unique<PaintThread>()) {
    // The digits go first, since every counter shows them.
    Foresee(digits);
    App().Phase(FramePhase::Input).Add([this] {
        frameStart = std::chrono::steady_clock::now();
        paintedThisFrame = 0;
    });
    App().Phase(FramePhase::Drawing).Add([this] { PaintSome(); });
}

PaintAhead::~PaintAhead() = default;

void PaintAhead::Foresee(std::string_view text) {
    const std::u32string decoded = DecodeUtf8(text);
    for (size_t i = 0; i < decoded.size(); ++i) {
        if (foreseen.Add(decoded[i])) {
            letters.Add(decoded[i]);
        }
        // A text's first layout measures the kerning of every new pair of its letters, a line shaped for each.
        if (i + 1 < decoded.size()) {
            const uint64_t pair = uint64_t{decoded[i]} << 32 | decoded[i + 1];
            if (pairsForeseen.Add(pair)) {
                pairs.Add(pair);
            }
        }
    }
}

bool PaintAhead::IsBusy() const {
    return next < waiting.Count() || nextLetter < letters.Count() || nextPair < pairs.Count() || !given.IsEmpty() ||
           !givenLetters.IsEmpty();
}

void PaintAhead::Finish() {
    thread->WaitUntilIdle();
    TakePainted();
}

bool PaintAhead::MayPaint(float texels) const {
    return unlimited > 0 || (FrameSoFar() < shortFrame && texels <= smallPicture);
}

void PaintAhead::Hurry(const Sprite& sprite) {
    if (!sprite.IsGiven()) {
        Give(sprite);
    }
}

void PaintAhead::Hurry(char32_t letter) {
    if (lettersGiven.Add(letter)) {
        givenLetters[++lastJob] = letter;
        thread->Give({.id = lastJob, .letter = letter});
    }
}

void PaintAhead::Give(const Sprite& sprite) {
    if (std::optional<PaintJob> job = sprite.MakeJob(++lastJob)) {
        given[lastJob] = &sprite;
        thread->Give(std::move(*job));
    }
}

void PaintAhead::TakePainted() {
    for (PaintedPicture& done : thread->TakeDone()) {
        if (const char32_t* letter = givenLetters.Find(done.id)) {
            TakeLetter(*letter, std::move(done));
            givenLetters.Remove(done.id);
            continue;
        }
        const Weak<const Sprite> sprite = given.Get(done.id);
        given.Remove(done.id);
        if (sprite) {
            sprite->TakePainting(std::move(done));
        }
    }
}

void PaintAhead::TakeLetter(char32_t letter, PaintedPicture done) {
    lettersGiven.Remove(letter);
    // One that fails stays blank, as a picture does.
    Guarded(nullptr, [&] {
        if (done.error) {
            std::rethrow_exception(done.error);
        }
    });
    Font::Instance().TakeGlyph(letter, std::move(done.glyph));
    Painted();
}

void PaintAhead::PaintSome() {
    TakePainted();
    if (Input::Instance().IsPointerDown()) {
        return;
    }
    while (thread->Unfinished() < aheadAtOnce && next < waiting.Count()) {
        const Ref<Sprite> sprite = waiting[next++];
        if (!sprite->IsPainted() && !sprite->IsGiven()) {
            Give(*sprite);
        }
    }
    if (next == waiting.Count()) {
        waiting.Clear();
        next = 0;
    }
    while (thread->Unfinished() < aheadAtOnce && GiveLetter()) {
    }
    MeasureSomePairs();
}

bool PaintAhead::GiveLetter() {
    const Font& font = Font::Instance();
    while (nextLetter < letters.Count()) {
        const char32_t letter = letters[nextLetter++];
        if (!font.HasGlyph(letter) && !lettersGiven.Contains(letter)) {
            Hurry(letter);
            return true;
        }
    }
    return false;
}

void PaintAhead::MeasureSomePairs() {
    Font& font = Font::Instance();
    for (const int end = std::min(pairs.Count(), nextPair + pairsAtOnce); nextPair < end; ++nextPair) {
        const uint64_t pair = pairs[nextPair];
        font.Kerning(static_cast<char32_t>(pair >> 32), static_cast<char32_t>(pair));
    }
}

} // namespace ostrel
