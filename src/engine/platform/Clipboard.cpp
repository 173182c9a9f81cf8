/*
 * Reads and writes the clipboard through SDL, or a string held by the application when SDL has no
 * video driver or the offscreen one; both functions choose anew at each call.
 */
#include "engine/platform/Clipboard.h"

#include "engine/core/Application.h"

#include <SDL.h>

namespace ostrel::Clipboard {

namespace {

struct LocalCopy {
    std::string text;
};

bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

} // namespace

std::string Text() {
    if (!HasDesktop()) {
        return App().Get<LocalCopy>().text;
    }
    // SDL hands over a copy that the caller has to free with SDL_free, even when it is empty.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void SetText(const std::string& text) {
    if (!HasDesktop()) {
        App().Get<LocalCopy>().text = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Cannot copy to the clipboard: {0}", SDL_GetError());
    }
}

} // namespace ostrel::Clipboard
