/*
 * Checks the map against a script's words or the audit, and reports a mismatch by throwing a
 * Failure that tells what was found.
 */
#include "MapChecks.h"

#include "engine/core/Strings.h"
#include "support/MapAudit.h"

namespace ostrel::driver {

void ExpectItem(Game&, Words& words) {
    words.Require("cell");
    // Read in its own statement, since C++ leaves open the order in which a call's arguments are
    // evaluated.
    const int x = words.TakeInt();
    const Ref<TileMapItemModel> model = BagManager::Instance().GetTileMapItemModel(x, words.TakeInt());
    const std::string found = model ? model->ItemID() : "none";
    if (found != words.Take()) {
        throw Failure(Format("it is {0}", found));
    }
}

void ExpectCount(Game&, Words& words) {
    const std::string itemID = words.Take();
    int found = 0;
    for (const auto& [id, model] : *BagManager::Instance().TileMapItemModels()) {
        found += model->ItemID() == itemID;
    }
    if (found != words.TakeInt()) {
        throw Failure(Format("there are {0}", found));
    }
}

void Settle(Game& game, Words&) {
    constexpr double timeLimit = 5;
    game.RunFrames(2); // A request that has just been made is served.
    // The audit runs once more for the message, which so lists what still disagrees when the time
    // is up.
    if (!game.RunUntil([] { return MapAudit::Run().IsEmpty(); }, timeLimit)) {
        throw Failure(Join(MapAudit::Run(), "; "));
    }
}

} // namespace ostrel::driver
