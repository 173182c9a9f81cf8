// What the debug menu can do.

#include "server/rules/LocalServerService.h"

namespace ostrel {

// The empty reason keeps the gain out of the reports, but the income event is still posted, so
// missions can move on.
void LocalServerService::GMAddGold(int64_t amount) {
    AddGold(amount, Reason::None);
}

void LocalServerService::GMAddDiamond(int64_t amount) {
    AddDiamond(amount, Reason::None);
}

void LocalServerService::GMAddFragmentItem(const std::string& itemID, int amount) {
    AddFragmentItem(gameData->GetFragmentItemData(itemID), amount);
}

void LocalServerService::GMAddHeart(int amount) {
    // A negative amount counts as 0, so this cannot be used to take hearts away.
    AddHeart(std::max(amount, 0), Reason::None);
}

void LocalServerService::GMSubHeart(int amount) {
    DoUseHeart(std::max(amount, 0), Reason::None);
}

void LocalServerService::GMAddHealthy(int amount) {
    AddHealthyValue(std::max(amount, 0), Reason::None);
}

void LocalServerService::GMAddEntity(const std::string& itemID, Vec2PosInt pos) {
    AddEntity(itemID, pos);
}

void LocalServerService::GMRemoveEntity(int64_t instanceID) {
    LocalRemoveEntity(instanceID);
}

// Levels passed on the way pay their rewards as usual. AddEcologyValue does not publish, so it is
// done here.
void LocalServerService::GMAddEcology(int amount) {
    AddEcologyValue(std::max(amount, 0));
    Publish({Doc::Player});
}

void LocalServerService::CollectCurrency(const std::string& currencyID) {
    if (const Row<CurrencyItemData> row = gameData->GetCurrencyItemData(currencyID)) {
        // Goes by the row, so the extras of the currency are granted too.
        AddCurrency(row, Reason::In_PickUp);
        Publish({Doc::Player});
    }
}

void LocalServerService::RestoreHeart() {
    // Adds a fixed supply directly to the amount, with no reason and no report.
    Hearts().SetAmount(AddCapped(Hearts().Amount(), Config::SupplyHeartCount));
    Publish({Doc::Player});
    clientService->RaiseReplyRestoreHeartEvent();
}

} // namespace ostrel
