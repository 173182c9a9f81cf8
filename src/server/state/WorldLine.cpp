/*
 * Walks the steps of a line in row order to find its level.
 */
#include "server/state/WorldLine.h"

#include "gamedata/GameDataSet.h"

namespace ostrel::WorldLine {

int Level(RewardLineType line, const std::function<int(std::string_view itemID)>& count) {
    const Row<WorldLvItemData> row = GameDataSet::Instance().GetWorldLvItemData(line);
    if (!row) {
        return 0;
    }
    int level = 0;
    for (const auto& step : row->LvAndCountList) {
        // With steps asking for 2, 5 and 9 and a count of 6, the third ends the walk and the
        // second's `Lv` is returned.
        if (count(step.ItemID) < step.Count) {
            break;
        }
        level = step.Lv;
    }
    return level;
}

} // namespace ostrel::WorldLine
