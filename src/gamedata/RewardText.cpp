/*
 * Parses the compact reward texts of boxes and packages into lists of typed rewards. The public
 * functions share ForEachEntry, which splits the text and passes each entry that is long enough to
 * a lambda. The lambda adds a reward or returns false, and ForEachEntry gives the warning, so a
 * bad entry costs only itself.
 */
#include "gamedata/RewardText.h"

#include "gamedata/DataLogger.h"

namespace ostrel::RewardText {

namespace {

using Fields = List<std::string>;

constexpr int feederLineCode = 2;
constexpr int foodLineCode = 3;

/// Hands `read` the fields of each entry that has enough of them; it answers whether they were well formed.
template <class Read>
void ForEachEntry(std::string_view text, int fieldCount, Read read) {
    if (text.empty()) {
        return;
    }
    for (const std::string& entry : Split(text, ";")) {
        const Fields fields = Split(entry, ":");
        // Lets `read` index up to `fieldCount` - 1 without a check of its own; further fields are
        // ignored.
        if (fields.Count() < fieldCount) {
            dataLogger.Warn("{0} Data Not enough!", fields[0]);
        } else if (!read(fields)) {
            dataLogger.Warn("{0} Data Error!", fields[0]);
        }
    }
}

std::string DashesAsColons(std::string_view text) {
    // Done before splitting, so "1001-1-3-2" and "1001:1:3:2" read alike, and a minus sign cannot
    // survive as part of a number.
    return ReplaceAll(text, "-", ":");
}

RewardLineType LineOf(std::optional<int> code) {
    // An empty optional equals neither code and so ends as `Main`.
    if (code == feederLineCode) {
        return RewardLineType::Feeder;
    }
    return code == foodLineCode ? RewardLineType::Food : RewardLineType::Main;
}

List<WorldLvReward> ParseLines(std::string_view text, bool needsLineCode) {
    List<WorldLvReward> rewards;
    ForEachEntry(DashesAsColons(text), 4, [&](const Fields& fields) {
        const std::optional<int64_t> id = ParseLong(fields[0]);
        const std::optional<int> min = ParseInt(fields[1]);
        const std::optional<int> max = ParseInt(fields[2]);
        if (!id || !min || !max) {
            return false;
        }
        const std::optional<int> lineCode = ParseInt(fields[3]);
        // For "1001:1:3:x" ParseWeight adds a `Main` reward and ParseWorldLevel adds nothing. Both
        // return true, so no warning follows.
        if (lineCode || !needsLineCode) {
            rewards.Add({*id, *min, *max, LineOf(lineCode)});
        }
        return true;
    });
    return rewards;
}

} // namespace

List<WorldLvReward> ParseWorldLevel(std::string_view text) {
    return ParseLines(text, true);
}

List<WorldLvReward> ParseWeight(std::string_view text) {
    return ParseLines(text, false);
}

List<RangeReward> ParseRange(std::string_view text) {
    List<RangeReward> rewards;
    ForEachEntry(DashesAsColons(text), 3, [&](const Fields& fields) {
        const std::optional<int> min = ParseInt(fields[1]);
        const std::optional<int> max = ParseInt(fields[2]);
        if (min && max) {
            rewards.Add({std::string(Trim(fields[0])), *min, *max});
        }
        return min && max;
    });
    return rewards;
}

List<FloatReward> ParseRatio(std::string_view text) {
    List<FloatReward> rewards;
    ForEachEntry(text, 2, [&](const Fields& fields) {
        // Commas are taken as digit grouping: "1,000.5" gives 1000.5.
        const std::optional<float> ratio = ParseFloat(ReplaceAll(fields[1], ",", ""));
        if (ratio) {
            rewards.Add({std::string(Trim(fields[0])), *ratio});
        }
        return ratio.has_value();
    });
    return rewards;
}

} // namespace ostrel::RewardText
