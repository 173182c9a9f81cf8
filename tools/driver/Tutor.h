#pragma once

#include "Game.h"
#include "engine/render/Material.h"

// A player who does only what the tutorial shows: the hole, the hand's path, the text's button, the dialogue, the
// arrow on the map. Everything is read from what is on the screen, and done by pointer.

namespace ostrel::driver {

enum class Cue {
    /// The tutorial shows nothing to do.
    None,
    /// It is on its way to showing something: a person would watch.
    Coming,
    /// What it showed has been done.
    Followed,
};

class Tutor {
public:
    /// With a folder, each cue is saved as a screenshot there the first time it is followed in its step.
    explicit Tutor(Path shotFolder = {}) : shotFolder(std::move(shotFolder)) {}

    Cue Follow(Game& game);
    /// Somewhere outside what the tutorial points at: a tap there must change nothing.
    std::optional<Vector2> StrayPoint(Game& game) const;

private:
    bool PressTextButton(Game& game);
    bool FollowHand(Game& game);
    bool TapHole(Game& game);
    bool TapArrow(Game& game);
    bool TapTheBinder(Game& game);
    /// What the screen shows just before the cue is followed.
    void Look(std::string_view cue);

    /// The hole as it was when last looked at.
    std::optional<ShaderValue> lastHole;
    /// When the text panel was first seen open, on the game's unscaled clock.
    std::optional<double> textSeen;
    /// When the current step was first seen showing no cue, and which it was.
    std::optional<double> quietSince;
    const void* quietStep = nullptr;
    Path shotFolder;
    List<std::string> looked;
};

} // namespace ostrel::driver
