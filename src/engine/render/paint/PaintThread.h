#pragma once

#include "engine/core/Dictionary.h"
#include "engine/render/paint/FontFaces.h"
#include "engine/render/paint/SpriteRecipe.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace ostrel {

/// A recipe to be painted on the painting thread, with all that it takes from outside, or else a letter.
struct PaintJob {
    uint64_t id = 0;
    SpriteRecipe recipe;
    Dictionary<std::string, std::string> files;
    char32_t letter = 0;
};

/// A picture that the painting thread has painted: as the atlas keeps it (`SharedAtlas::Cells`), or a letter's.
struct PaintedPicture {
    uint64_t id = 0;
    Vector2 size;
    List<Bitmap> cells;
    /// As `TightOutline` gives it.
    List<Vector2> outline;
    FontFaces::GlyphPicture glyph;
    /// What painting threw, if it did.
    std::exception_ptr error;
};

/// Paints recipes and letters on a thread of its own, so that a large picture does not stall a frame. The thread sees
/// plain data only: a copy of the recipe, the SVG documents that it names, and typefaces of its own.
class PaintThread {
public:
    PaintThread();
    PaintThread(const PaintThread&) = delete;
    /// Waits for the picture that is being painted; those not begun are dropped.
    ~PaintThread();

    void Give(PaintJob job);
    /// Those painted since the last call, in the order in which they were given.
    List<PaintedPicture> TakeDone();
    /// Given and not yet taken.
    int Unfinished() const;
    /// Until all that was given has been painted.
    void WaitUntilIdle();

private:
    void Work();

    mutable std::mutex lock;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<PaintJob> jobs;
    bool painting = false;
    List<PaintedPicture> done;
    int unfinished = 0;
    bool stopping = false;
    /// Last, so that it starts once the rest is made.
    std::thread thread;
};

} // namespace ostrel
