#pragma once

#include "client/presentation/effects/UIItemFlyManager.h"
#include "client/presentation/localization/Localization.h"

namespace ostrel {

// How the map answers the player, for short.

void ShowToast(const std::string& text);
/// Answers a tap that is refused for a lesson's sake (an item held for it, or what the lesson does not take now) with
/// a short toast, which a repeated tap does not repeat while it shows.
void SayNotNow(const std::string& text);
/// The light pulse of a merge or a refusal.
void VibrateSelection();
/// Flies as many icons from a point of the map to a counter as suit the amount.
void FlyToCounter(Vector3 from, UIItemFlyManager::TargetType counter, int amount);

} // namespace ostrel
