#pragma once

#include "engine/core/Application.h"
#include "engine/core/OrderedSet.h"
#include "engine/render/Sprite.h"

#include <chrono>

namespace ostrel {

/// Keeps the painting of pictures out of the frames that would grow long with it.
///
/// It paints loaded sprites, and the glyphs of the texts that the game may show (the digits of every counter first),
/// before they are first shown, so that a picture's first showing (the result of a merge, an effect copied from its
/// template, a box full of words) does not lengthen that frame.
/// That it does only in frames that have been short so far, and none while a pointer is held, since a drag wants
/// every frame short.
///
/// A picture that is drawn before it is painted is painted then, as long as the frame is still short. Once it is not,
/// the picture shows nothing until a later frame has time for it; a long frame paints one picture that has waited so.
/// So a panel full of pictures that nothing has shown yet fills in over a few frames, and never stalls the one that
/// opens it.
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

    void Queue(const Ref<Sprite>& sprite) { waiting.Add(sprite); }
    /// Has the glyphs of the text's letters made ahead.
    void Foresee(std::string_view text);
    /// Some of what has been loaded or foreseen is still to be painted.
    bool IsBusy() const { return next < waiting.Count() || nextLetter < letters.Count(); }

    /// Whether a picture that is about to be drawn may be painted in this frame; `waited` if it was once put off.
    bool MayPaint(bool waited) const;
    /// A picture has been painted, by whoever asked.
    void Painted() { ++paintedThisFrame; }
    int PaintedThisFrame() const { return paintedThisFrame; }
    /// A picture was drawn as nothing, for want of time to paint it.
    void Deferred() { ++deferrals; }
    /// Grows with each picture drawn as nothing, so that a mesh can tell that it is to be built again.
    int Deferrals() const { return deferrals; }

private:
    void PaintSome();
    /// False when nothing was left to paint.
    bool PaintOne();
    /// Makes the glyph of the next foreseen letter before the `until`th that has none yet; false if there was none.
    bool MakeGlyph(int until);
    std::chrono::steady_clock::duration FrameSoFar() const { return std::chrono::steady_clock::now() - frameStart; }

    std::chrono::steady_clock::time_point frameStart = std::chrono::steady_clock::now();
    List<Ref<Sprite>> waiting;
    /// The first of `waiting` that may not have been painted.
    int next = 0;
    /// Every letter foreseen, in order, and the first whose glyph may not have been made.
    List<char32_t> letters;
    OrderedSet<char32_t> foreseen;
    int nextLetter = 0;
    int paintedThisFrame = 0;
    int deferrals = 0;
    int unlimited = 0;
};

} // namespace ostrel
