#include "engine/render/gl/GlContext.h"

#include "engine/core/Errors.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

constexpr const char* noDisplay =
    "There is no display to open a window on: start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY.";

/// Without a display the library falls back on a driver that shows nothing, which is right only if it was asked for.
bool FellBackToNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

void StartVideo() {
    // GLX would end the whole process when it has no driver.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw IoError(noDisplay);
    }
}

/// The given size where a display's usable part holds it, or else the whole of that part: the interface lays itself
/// out for any shape, and a window kept in its own shape would leave a band of the screen unused. A window manager's
/// frame is taken off once it is known.
Vector2 FitInDisplay(Vector2 size, int display, Vector2 frame = {}) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return size;
    }
    const Vector2 room{std::max(float(usable.w) - frame.x, 1.0f), std::max(float(usable.h) - frame.y, 1.0f)};
    if (size.x <= room.x && size.y <= room.y) {
        return size;
    }
    return {std::floor(room.x), std::floor(room.y)};
}

/// A window manager puts its frame round the window only once it is shown; if window and frame together overflow the
/// display, the window is made smaller and centred again.
void KeepFrameOnDisplay(SDL_Window* window) {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const Vector2 size(width, height);
    const Vector2 fitted = FitInDisplay(size, SDL_GetWindowDisplayIndex(window), Vector2(left + right, top + bottom));
    if (fitted != size) {
        SDL_SetWindowSize(window, int(fitted.x), int(fitted.y));
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

/// Its context becomes the current one.
SDL_Window* OpenWindow(const WindowOptions& options, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // A full screen window starts as large as the desktop: without a window manager to enlarge it, the library
    // would still report the desktop's size and draw past the window's edges.
    // A window never opens larger than the display, which a small screen would cut off.
    const Vector2 size = FitInDisplay(options.size, 0);
    SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y)};
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0 && SDL_GetDisplayBounds(0, &area) != 0) {
        area = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y)};
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), area.x, area.y, area.w, area.h, SDL_WINDOW_OPENGL | flags);
    if (!window || !SDL_GL_CreateContext(window)) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw IoError("OpenGL ES 3 is not available (" + reason + "): install libgles2, libegl1 and libgl1-mesa-dri.");
    }
    return window;
}

} // namespace

void GlContext::EnsureOne() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext()) {
        return;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads its events, so a signal must still end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    OpenWindow({.size = {1, 1}}, SDL_WINDOW_HIDDEN);
}

GlContext::GlContext(const WindowOptions& options) {
    // Asked first, since the library's own search for a display is noisy when it fails.
    if (std::ranges::none_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, SDL_getenv)) {
        throw IoError(noDisplay);
    }
    StartVideo();
    if (FellBackToNothing()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw IoError(noDisplay);
    }
    const unsigned fullscreen = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window = OpenWindow(options, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen);
    if (!options.fullscreen) {
        KeepFrameOnDisplay(window);
    }
}

GlContext::~GlContext() {
    SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace ostrel
