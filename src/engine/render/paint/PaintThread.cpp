#include "engine/render/paint/PaintThread.h"

#include "engine/render/SharedAtlas.h"
#include "engine/render/paint/RecipePainter.h"

namespace ostrel {

PaintThread::PaintThread() : thread([this] { Work(); }) {}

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
    }
}

} // namespace ostrel
