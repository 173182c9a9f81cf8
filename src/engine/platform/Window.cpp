/*
 * Opens the window, turns frames in it and hands SDL's events on to the input, the screen and the
 * application. Each turn of Run takes the waiting events, runs one application frame and sleeps
 * until the next is due; drawing is an action that Run adds to the drawing phase for as long as it
 * loops. Minimising pauses the application, which makes TakeEvents block, so no further frame runs
 * until the window is restored or closed.
 */
#include "engine/platform/Window.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace ostrel {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr Vector2 smallestSize{320, 180};

constexpr std::pair<SDL_Keycode, Key> keys[] = {
    {SDLK_ESCAPE, Key::Escape},       {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End}};

// A held key is fed as pressed again at each repeat that SDL sends. Keys outside the table are
// ignored; typed characters come as SDL_TEXTINPUT.
void FeedKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : keys) {
        if (code == event.keysym.sym) {
            Input::Instance().FeedKey(key, event.state == SDL_PRESSED);
        }
    }
}

SteadyClock::duration FrameLength() {
    // About 16.7 ms at 60 frames a second. The lower bound of 1 keeps a rate of 0 from dividing by
    // zero.
    return SteadyClock::duration(std::chrono::seconds(1)) / std::max(Screen::Instance().targetFrameRate, 1);
}

void ApplySleepSetting() {
    // Both do nothing when the setting is as asked.
    if (Screen::Instance().neverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace

Window::Window(const WindowOptions& options) : context(options) {
    SDL_SetWindowMinimumSize(context.Handle(), smallestSize.x, smallestSize.y);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_GL_SetSwapInterval(1);
}

void Window::ReportSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(context.Handle(), &width, &height);
    Screen::Instance().SetSize(Vector2(width, height));
}

void Window::Run() {
    const Action draw = [this] {
        Graphics::Instance().DrawFrame();
        SDL_GL_SwapWindow(context.Handle());
    };
    App().Phase(FramePhase::Drawing).Add(draw);

    SteadyClock::time_point due = SteadyClock::now();
    while (!App().HasQuit()) {
        TakeEvents();
        App().RunFrame();
        ApplySleepSetting();
        // A late frame is not made up for.
        due = std::max(due + FrameLength(), SteadyClock::now());
        // After a frame of 40 ms at 60 a second, due is the present, so this returns at once and
        // the next frame gets its full length.
        std::this_thread::sleep_until(due);
    }
    App().Phase(FramePhase::Drawing).Remove(draw);
}

void Window::TakeEvents() {
    SDL_Event event;
    // While paused this blocks for the next event. Once closing is set it polls again, so the loop
    // runs dry and Run can see the quit even if the application is still paused.
    while (App().IsPaused() && !closing ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
        Guarded(nullptr, [&] { Handle(event); });
    }
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closing = true;
        return App().RequestQuit();
    case SDL_WINDOWEVENT:
        return Handle(event.window);
    case SDL_MOUSEMOTION:
        return FeedMousePosition(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The position goes first, so that the press or release counts where it happened.
            FeedMousePosition(event.button.x, event.button.y);
            Input::Instance().FeedMouseButton(event.button.state == SDL_PRESSED);
        }
        return;
    case SDL_MOUSEWHEEL:
        return Input::Instance().FeedWheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FeedKey(event.key);
    case SDL_TEXTINPUT:
        return Input::Instance().FeedText(event.text.text);
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return ReportSize();
    case SDL_WINDOWEVENT_MINIMIZED:
        return App().SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return App().SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return App().SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::Instance().FeedFocusLoss();
        return App().SetFocus(false);
    }
}

void Window::FeedMousePosition(int x, int y) const {
    // On a dense display the window's points are not the screen's pixels.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(context.Handle(), &width, &height);
    // The middle of the point is taken, and y is turned to count from the bottom. In a window of
    // 1280 by 720 points on 2560 by 1440 pixels, (0, 0) becomes (1, 1439).
    const Vector2 shares((x + 0.5f) / width, 1 - (y + 0.5f) / height);
    Input::Instance().FeedMouseMove(shares * Screen::Instance().Size());
}

bool ShowMessageWindow(const std::string& title, const std::string& text) {
    // The system's box may not wrap its lines.
    constexpr size_t lineLength = 72;
    std::string wrapped = text;
    for (size_t start = 0; wrapped.size() - start > lineLength;) {
        // The last space that leaves at most 72 characters in the line becomes the break. A longer
        // word has no such space and ends the wrapping, with the rest left as it is.
        const size_t space = wrapped.rfind(' ', start + lineLength);
        if (space == std::string::npos || space <= start) {
            break;
        }
        wrapped[space] = '\n';
        start = space + 1;
    }
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), nullptr) == 0;
}

} // namespace ostrel
