#pragma once

#include "Game.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

// A player's gestures. They enter where the window's events do, and take the frames that a quick hand would.

namespace ostrel::driver {

void MoveTo(Game& game, Vector2 point);
void SetButton(Game& game, bool down);
void Tap(Game& game, Vector2 point);
/// False, and nothing done, when it is covered or off the screen.
bool TapIfReachable(Game& game, const SceneObject& object);
/// Comes to rest before it lets go, so nothing coasts on.
void Drag(Game& game, Vector2 from, Vector2 to);
/// One step a frame; positive is away from the player.
void TurnWheel(Game& game, int steps);
void PressKey(Game& game, Key key);

/// Random taps, drags, back keys, waits and clock jumps, mostly on things that can be hit.
void Monkey(Game& game, int actions);

} // namespace ostrel::driver
