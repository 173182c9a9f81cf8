#pragma once

#include "engine/core/Application.h"
#include "engine/core/Rect.h"

namespace ostrel {

/// The surface that the game is shown on, in pixels from the bottom left. It exists with or without a window.
class Screen : public Service<Screen> {
public:
    static constexpr Vector2 DefaultSize{1280, 720};

    Vector2 Size() const { return size; }
    int Width() const { return static_cast<int>(size.x); }
    int Height() const { return static_cast<int>(size.y); }

    /// The part that no notch or rounded corner covers.
    Rect SafeArea() const { return safeArea.value_or(Rect{{}, size}); }

    /// Without a safe area all of it is safe.
    void SetSize(Vector2 value, std::optional<Rect> safe = std::nullopt) {
        value = {std::max(value.x, 1.0f), std::max(value.y, 1.0f)};
        if (size != value || safeArea != safe) {
            size = value;
            safeArea = safe;
            Resized();
        }
    }

    Event<> Resized;
    /// The most frames that a window turns in a second.
    int targetFrameRate = 60;
    /// Keeps the screen saver away.
    bool neverSleep = false;

private:
    Vector2 size = DefaultSize;
    std::optional<Rect> safeArea;
};

} // namespace ostrel
