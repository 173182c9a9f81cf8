#include "engine/render/paint/PaintThread.h"
#include "engine/render/Outline.h"

#include "engine/render/SharedAtlas.h"
#include "engine/render/paint/RecipePainter.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ostrel {

namespace {

/// Painting makes and frees many large pictures in an arena of this thread's own, where the allocator, which raises
/// the size from which it maps memory of its own as large blocks are freed, would keep their room for later. Blocks
/// from this size up are mapped, and given back to the system as soon as they are freed, whichever thread frees them.
constexpr int mappedFrom = 256 << 10;

/// What is left of the smaller ones goes back once there is nothing more to paint, at most this often, since the
/// allocator's lock is held meanwhile.
constexpr std::chrono::milliseconds trimEvery{250};

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

PaintThread::PaintThread() : thread([this] { Work(); }) {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
#endif
}

PaintThread::~PaintThread() {
    {
        const std::scoped_lock guard(lock);
        stopping = true;
        jobs.clear();
    }
    wake.notify_one();
    thread.join();
}

void PaintThread::Give(PaintJob job) {
    {
        const std::scoped_lock guard(lock);
        jobs.push_back(std::move(job));
        ++unfinished;
    }
    wake.notify_one();
}

List<PaintedPicture> PaintThread::TakeDone() {
    const std::scoped_lock guard(lock);
    unfinished -= done.Count();
    return std::exchange(done, {});
}

int PaintThread::Unfinished() const {
    const std::scoped_lock guard(lock);
    return unfinished;
}

void PaintThread::WaitUntilIdle() {
    std::unique_lock guard(lock);
    idle.wait(guard, [this] { return jobs.empty() && !painting; });
}

void PaintThread::Work() {
    // Opened here and closed here, on the thread that uses them.
    FontFaces faces;
    auto trimmed = std::chrono::steady_clock::now();
    while (true) {
        std::unique_lock guard(lock);
        wake.wait(guard, [this] { return stopping || !jobs.empty(); });
        if (stopping) {
            return;
        }
        PaintJob job = std::move(jobs.front());
        jobs.pop_front();
        painting = true;
        guard.unlock();

        PaintedPicture painted{job.id};
        try {
            if (job.letter != 0) {
                painted.glyph = faces.PaintGlyph(job.letter);
            } else {
                const Bitmap picture = PaintRecipe(job.recipe, {faces, job.files});
                painted.size = picture.Size();
                painted.cells = SharedAtlas::Cells(picture);
                painted.outline = TightOutline(picture);
            }
        } catch (...) {
            painted.error = std::current_exception();
        }
        guard.lock();
        done.Add(std::move(painted));
        painting = false;
        if (jobs.empty()) {
            idle.notify_all();
        }
        if (jobs.empty() && std::chrono::steady_clock::now() - trimmed >= trimEvery) {
            guard.unlock();
            GiveBackFreedMemory();
            trimmed = std::chrono::steady_clock::now();
        }
    }
}

} // namespace ostrel
