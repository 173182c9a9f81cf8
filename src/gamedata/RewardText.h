#pragma once

#include "gamedata/Rewards.h"

/// The short texts in which boxes and packages say what they give. Entries are parted by ";" and fields by ":" or,
/// except in a ratio, by "-". A malformed entry is skipped with a warning.
namespace ostrel::RewardText {

/// "id:min:max:line", where line 2 is `Feeder`, 3 is `Food` and any other number `Main`.
/// An entry whose line is no number is dropped silently.
List<WorldLvReward> ParseWorldLevel(std::string_view text);
/// The same, but a line that is no number is `Main`.
List<WorldLvReward> ParseWeight(std::string_view text);
/// "item:min:max"
List<RangeReward> ParseRange(std::string_view text);
/// "item:0.25"
List<FloatReward> ParseRatio(std::string_view text);

} // namespace ostrel::RewardText
