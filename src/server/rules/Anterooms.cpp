// The reception lets in a few groups of tourists a day, who pay by what there is to see.

#include "server/rules/LocalServerService.h"

namespace ostrel {

namespace {

// Multiplies the gold of the first opening after a daily reset, so a visit worth 50 pays 100.
constexpr float firstVisitFactor = 2;

// No separate flag is kept for being open. AnteroomOpen clears the next visit time and Close sets
// one, so a missing time means that a group is inside.
bool IsOpen(const AnteroomTileMapItem& anteroom) {
    return anteroom.NextVisit() == NoTime;
}

void Close(AnteroomTileMapItem& anteroom, const AnteroomItemData& row) {
    // The opening has already lowered the remaining count. With a daily count of 3 and 2 left,
    // this gives 3 - 2 + 1 = 2, the interval that leads up to the second visit.
    const int nextVisit = row.DailyCount - anteroom.RemainCount() + 1;
    anteroom.SetNextVisit(SecondsFromNow(row.OpenInterval.GetValue(nextVisit)));
}

int CompletionGold(const DisplayZone& zone) {
    const List<int>& thresholds = zone.row->CompleteExpMaxs;
    // Looks for the first threshold that the exp has not reached. With thresholds 10 and 20, an
    // exp of 5 picks entry 1 and 15 picks entry 2. At 20 no threshold is left, so the count, 2, is
    // used.
    const int index = thresholds.IndexWhere([&](int threshold) { return threshold > zone.record->Exp(); });
    return zone.row->CompleteLevelGoldPlus.GetValue(index >= 0 ? index + 1 : thresholds.Count());
}

} // namespace

std::pair<Ref<AnteroomTileMapItem>, Row<AnteroomItemData>>
LocalServerService::RequireAnteroom(int64_t instanceID) const {
    return {RequireRecord(inventory->AnteroomTileMapItems().Get(instanceID)),
            RequireRow(gameData->GetAnteroomItemData(RequireEntity(instanceID).ItemID()))};
}

int LocalServerService::VisitGold() const {
    int gold = Config::VisitBaseGoldPlus;
    for (const DisplayZone& zone : Zones()) {
        // Completion gold needs a zone with every block opened, while the animals below pay in a
        // zone of any level.
        if (zone.record->ExpandLevel() == DisplayZone::BlockCount) {
            gold += CompletionGold(zone);
        }
        for (const ZoneBlock& block : zone.Blocks()) {
            const Ref<TileMapItem> animal = inventory->GetTileMapItem(block.Entity());
            if (const StringIntData* entry = animal ? block.FindAnimal(animal->ItemID()) : nullptr) {
                gold += entry->I;
            }
        }
    }
    return gold;
}

void LocalServerService::AnteroomOpen(int64_t instanceID, int humanCount) {
    const InventoryResult result = Attempt([&] {
        const auto [anteroom, row] = RequireAnteroom(instanceID);
        Require(anteroom->RemainCount() > 0, InventoryResult::DailyMaxCount);
        Require(IsDue(anteroom->NextVisit()));
        // Compared before the count is lowered below; afterwards no opening would look like the
        // first.
        const float factor = anteroom->RemainCount() == row->DailyCount ? firstVisitFactor : 1;
        const auto gold = static_cast<int64_t>(factor * static_cast<float>(VisitGold()));

        anteroom->SetRemainCount(anteroom->RemainCount() - 1);
        anteroom->SetNextVisit(NoTime);
        AddGold(gold, Reason::In_Visitor);
        PostEvent(KPIType::OpenAnteroom, 1);
        PublishAll();
    });
    clientService->RaiseReplyAnteroomOpenEvent(instanceID, humanCount, result);
}

void LocalServerService::AnteroomClose(int64_t instanceID) {
    const InventoryResult result = Attempt([&] {
        const auto [anteroom, row] = RequireAnteroom(instanceID);
        Require(IsOpen(*anteroom));
        Close(*anteroom, *row);
        Publish({Doc::Inventory});
    });
    clientService->RaiseReplyAnteroomCloseEvent(instanceID, result);
}

// These two pass over a record whose item or row is gone.

void LocalServerService::AllAnteroomClose() {
    for (const int64_t instanceID : inventory->AnteroomTileMapItems().Keys()) {
        // Each record gets an attempt of its own, so a failed requirement ends only that record's
        // turn. Unlike AnteroomClose, no reply is raised and nothing is published here.
        Attempt([&] {
            if (const auto [anteroom, row] = RequireAnteroom(instanceID); IsOpen(*anteroom)) {
                Close(*anteroom, *row);
            }
        });
    }
}

void LocalServerService::ResetDailyBuild() {
    for (const int64_t instanceID : inventory->AnteroomTileMapItems().Keys()) {
        Attempt([&] {
            const auto [anteroom, row] = RequireAnteroom(instanceID);
            // A full count also makes the next opening a first visit again, with its higher gold.
            anteroom->SetRemainCount(row->DailyCount);
        });
    }
}

} // namespace ostrel
