#pragma once

#include "engine/render/gl/GlContext.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace ostrel {

/// The game's window, and the loop that runs an application in it. It must outlive that application.
class Window {
public:
    /// Throws `IoError` with a line on what to install or set.
    explicit Window(const WindowOptions& options);

    /// Tells the `Screen` how large the window is.
    void ReportSize() const;

    /// Turns frames until the application has quit. While minimised the application is paused, and nothing runs.
    /// Closing the window, SIGINT and SIGTERM ask it to quit.
    void Run();

private:
    void TakeEvents();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void FeedMousePosition(int x, int y) const;

    GlContext context;
    bool closing = false;
};

/// A plain window with a message and a button to close it, for a game that cannot start; it returns once closed.
/// False where no window can be shown, as without a display.
bool ShowMessageWindow(const std::string& title, const std::string& text);

} // namespace ostrel
