#pragma once

#include "engine/core/Application.h"
#include "engine/core/OrderedSet.h"
#include "engine/render/Sprite.h"

#include <chrono>

namespace ostrel {

class PaintThread;
struct PaintedPicture;

/// Keeps the painting of pictures out of the frames that would grow long with it.
///
/// A thread of its own paints loaded sprites, and the glyphs of the texts that the game may show (the digits of every
/// counter first), before they are first shown, a few at a time, so that a picture's first showing (the result of a
/// merge, an effect copied from its template, a box full of pictures and words) does not lengthen that frame; none
/// are handed to it while a pointer is held, so that a drag does not fill the atlas.
///
/// A picture or letter that is drawn before it is painted is painted then if it is small and the frame still short;
/// otherwise it goes to the painting thread ahead of the rest and shows nothing until a later frame takes it back. So a
/// panel full of pictures that nothing has shown yet fills in over a few frames, and never stalls the one that opens
/// it.
class PaintAhead : public Service<PaintAhead> {
public:
    /// While one lives, every picture that is drawn is painted at once, as a screenshot wants.
    class Unlimited {
    public:
        Unlimited() { ++Instance().unlimited; }
        Unlimited(const Unlimited&) = delete;
        ~Unlimited() { --Instance().unlimited; }
    };

    PaintAhead();
    ~PaintAhead();

    void Queue(const Ref<Sprite>& sprite) { waiting.Add(sprite); }
    /// Has the glyphs of the text's letters made ahead, and the kerning of its pairs of letters measured.
    void Foresee(std::string_view text);
    /// Some of what has been loaded or foreseen is still to be painted.
    bool IsBusy() const;
    /// Waits for the painting thread to paint what it has been given, and takes it, as a frame would.
    void Finish();

    /// Whether a picture of so many texels that is about to be drawn may be painted now, on this thread.
    bool MayPaint(float texels) const;
    /// Has a picture or a letter that is to be shown painted on the painting thread, ahead of those that are only
    /// loaded or foreseen.
    void Hurry(const Sprite& sprite);
    void Hurry(char32_t letter);
    /// A picture has been painted, by whoever asked.
    void Painted() { ++paintedThisFrame; }
    int PaintedThisFrame() const { return paintedThisFrame; }
    /// A picture was drawn as nothing, for want of time to paint it.
    void Deferred() { ++deferrals; }
    /// Grows with each picture drawn as nothing, so that a mesh can tell that it is to be built again.
    int Deferrals() const { return deferrals; }

private:
    void PaintSome();
    void TakePainted();
    void TakeLetter(char32_t letter, PaintedPicture done);
    void Give(const Sprite& sprite);
    /// The next foreseen letter that has no glyph yet; false if there was none.
    bool GiveLetter();
    void MeasureSomePairs();
    std::chrono::steady_clock::duration FrameSoFar() const { return std::chrono::steady_clock::now() - frameStart; }

    std::chrono::steady_clock::time_point frameStart = std::chrono::steady_clock::now();
    List<Ref<Sprite>> waiting;
    /// The first of `waiting` that may not have been painted.
    int next = 0;
    /// Every letter foreseen, in order, and the first whose glyph may not have been made.
    List<char32_t> letters;
    OrderedSet<char32_t> foreseen;
    int nextLetter = 0;
    /// Every pair of letters foreseen, the left one in the upper half, and the first not yet measured.
    List<uint64_t> pairs;
    OrderedSet<uint64_t> pairsForeseen;
    int nextPair = 0;
    int paintedThisFrame = 0;
    int deferrals = 0;
    int unlimited = 0;
    std::unique_ptr<PaintThread> thread;
    /// What the thread is painting, by the number of its job.
    Dictionary<uint64_t, Weak<const Sprite>> given;
    Dictionary<uint64_t, char32_t> givenLetters;
    OrderedSet<char32_t> lettersGiven;
    uint64_t lastJob = 0;
};

} // namespace ostrel
