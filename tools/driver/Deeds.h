#pragma once

#include "Game.h"
#include "player/SensiblePlay.h"

// The sensible player's deeds, done by pointer: on the map, in the bubbles of items and enclosures, and in the panels
// that the main menu opens.

namespace ostrel::driver {

/// The client's copies of the documents: what the screen shows, as the player's choices read it.
Documents Known();

/// The first active object of that path that is not covered; false when there is none.
bool TapFirstReachable(Game& game, std::string_view path);

/// The first of these buttons that an open bubble of an item, a cloud or an enclosure shows is pressed; with an
/// owner, only in the bubble that shows that model.
bool PressInBubble(Game& game, std::initializer_list<std::string_view> names, const Object* owner = nullptr);

class Doer {
public:
    /// Whether a hand can do it now: what it needs is on the screen, or can be brought into view.
    bool CanDo(const Deed& deed) const;
    /// False when nothing could be done towards it.
    bool Do(Game& game, const Deed& deed);

private:
    bool DoOnMap(Game& game, const Deed& deed);
    bool FeedBlock(Game& game, const Deed& deed);
    bool UseStove(Game& game, const Deed& deed);
    /// For a while: the deed's item, or else the enclosure's block that it names.
    void LeaveAlone(const Deed& deed);
    bool IsLeftAlone(const Deed& deed) const;

    /// Items and enclosures that the hand could not get at when it went for them, and until when they are left alone.
    Dictionary<std::string, DateTime> covered;
};

} // namespace ostrel::driver
