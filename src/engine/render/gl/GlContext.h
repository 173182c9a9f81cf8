#pragma once

#include "engine/core/Vector.h"

#include <string>

struct SDL_Window;

namespace ostrel {

struct WindowOptions {
    std::string title;
    Vector2 size;
    bool fullscreen = false;
};

/// An OpenGL ES 3 context and the window that it draws to. Where there can be none, opening one throws `IoError`
/// with a line on what to install or set.
class GlContext {
public:
    explicit GlContext(const WindowOptions& options);
    GlContext(const GlContext&) = delete;
    ~GlContext();

    /// Unless there is a context already, opens one that needs no display and shows nothing. That one stays for the
    /// rest of the process, since the driver is slow to load and leaks when it is unloaded.
    static void EnsureOne();

    SDL_Window* Handle() const { return window; }

private:
    SDL_Window* window;
};

} // namespace ostrel
