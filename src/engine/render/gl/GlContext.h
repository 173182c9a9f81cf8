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

/// An OpenGL ES 3 context and the window that it draws to. Where there can be none, the constructors throw `IoError`
/// with a line on what to install or set.
class GlContext {
public:
    /// Needs no display, and shows nothing.
    GlContext();
    explicit GlContext(const WindowOptions& options);
    GlContext(const GlContext&) = delete;
    ~GlContext() { Close(); }

    static bool Exists();

    SDL_Window* Handle() const { return window; }

private:
    void StartVideo();
    void Open(const WindowOptions& options, unsigned flags);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace ostrel
