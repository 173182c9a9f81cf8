#pragma once

#include "engine/core/Application.h"
#include "engine/render/Sprite.h"

#include <chrono>

namespace ostrel {

/// Paints loaded sprites, and the digits that every counter shows, before they are first shown, so that a picture's
/// first showing (the result of a merge, an effect copied from its template) does not lengthen that frame. It paints
/// only in frames that have been short so far, and none while a pointer is held, since a drag wants every frame short.
class PaintAhead : public Service<PaintAhead> {
public:
    PaintAhead();

    void Queue(const Ref<Sprite>& sprite) { waiting.Add(sprite); }
    /// Some of what has been loaded is still to be painted.
    bool IsBusy() const { return next < waiting.Count() || !digitsPainted; }

private:
    void PaintSome();
    /// False when nothing was left to paint.
    bool PaintOne();

    std::chrono::steady_clock::time_point frameStart;
    List<Ref<Sprite>> waiting;
    /// The first of `waiting` that may not have been painted.
    int next = 0;
    bool digitsPainted = false;
};

} // namespace ostrel
