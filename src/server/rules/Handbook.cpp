// The collection book: an entry is unlocked by the first such item on the map, and pays a reward once.

#include "server/rules/LocalServerService.h"

namespace ostrel {

namespace {

using Entries = RecordDictionary<std::string, HandbookItem>;

// Rests on the numeric order of HandbookState: whatever stands above Active counts as collected,
// so the place of a new value in the enum matters.
bool IsCollected(const HandbookItem& entry) {
    return entry.State() > HandbookState::Active;
}

// The composition categories must stay next to each other in the enum, since whatever lies between
// the two ends is taken for one.
bool IsComposition(HandbookCategory category) {
    return category >= HandbookCategory::MainComposition && category <= HandbookCategory::ActivityComposition;
}

/// Marks each part that follows a collected one as the next to find, and counts those that are collected.
int ActivateNextParts(const Entries& entries, const HandbookItemData& owner) {
    int collected = 0;
    // Carries over from one part to the next. With A collected and B and C locked, B becomes
    // Active and C stays locked, because an Active part is not a collected one; the count is 1. A
    // part without an entry is passed over and leaves the flag as it was.
    bool followsCollected = false;
    for (const std::string& partID : owner.PartIDs) {
        if (const Ref<HandbookItem> part = entries.Get(partID)) {
            if (followsCollected && part->State() == HandbookState::Lock) {
                part->SetState(HandbookState::Active);
            }
            followsCollected = IsCollected(*part);
            collected += followsCollected;
        }
    }
    return collected;
}

/// For an owner that still lacks some of its parts.
void ShowProgress(HandbookItem& owner, int collected) {
    // With nothing collected the owner is locked whatever it was before; with some parts collected
    // it is only ever raised, from Lock to Active.
    if (collected == 0) {
        owner.SetState(HandbookState::Lock);
    } else if (owner.State() <= HandbookState::Lock) {
        owner.SetState(HandbookState::Active);
    }
}

// Only entries that are newly added get a starting state, so the progress of those already there
// is kept, and parts new to the tables can join an existing book.
void AddMissingEntries(Entries& entries, const HandbookItemData& owner, const GameDataSet& gameData) {
    if (const auto entry = AddIfMissing(entries, owner.ItemID)) {
        entry->SetState(owner.IsDefault ? HandbookState::Unlock : HandbookState::Lock);
    }
    NullableString previousID;
    for (const std::string& partID : owner.PartIDs) {
        if (const auto entry = AddIfMissing(entries, partID)) {
            const Row<HandbookPartItemData> row = gameData.GetHandbookPartData(partID);
            entry->SetState(row && row->IsDefault ? HandbookState::Unlock : HandbookState::Lock);
            entry->SetOwnerID(owner.ItemID);
            entry->SetPreviousID(previousID);
        }
        // Moves on past parts that were there already too, so that a new part between old ones is
        // linked to its true neighbour. The first part has a null previous ID.
        previousID = partID;
    }
}

/// What a check of the entry may change: its state and whether it was announced, and the states of its owner and of
/// the owner's parts.
List<int> CheckedMarks(const Entries& entries, const HandbookItem& entry, const GameDataSet& gameData) {
    // The marks are listed in a fixed order, the parts in that of the row, so two lists taken
    // before and after a check can be compared directly. An entry without an owner gives just
    // these two.
    List<int> marks = {static_cast<int>(entry.State()), entry.TriggerFly() ? 1 : 0};
    const Ref<HandbookItem> owner = entries.Get(entry.OwnerID());
    const Row<HandbookItemData> row = gameData.handbookItemDataDictionary.Get(entry.OwnerID());
    if (!owner || !row) {
        return marks;
    }
    marks.Add(static_cast<int>(owner->State()));
    for (const std::string& partID : row->PartIDs) {
        if (const Ref<HandbookItem> part = entries.Get(partID)) {
            marks.Add(static_cast<int>(part->State()));
        }
    }
    return marks;
}

} // namespace

void LocalServerService::BeginHandbook() {
    Entries& entries = state->HandbookItems();
    for (const auto& [itemID, row] : gameData->handbookItemDataDictionary) {
        AddMissingEntries(entries, *row, *gameData);
        // For a composition only the parts are brought up to date here; the state of the owner is
        // left to CheckHandbook.
        if (IsComposition(row->Category)) {
            ActivateNextParts(entries, *row);
        } else if (row->Category == HandbookCategory::Npc) {
            HandbookItem& owner = *entries.At(itemID);
            if (const int collected = ActivateNextParts(entries, *row); collected < row->PartIDs.Count()) {
                ShowProgress(owner, collected);
            } else if (!IsCollected(owner)) {
                owner.SetState(HandbookState::Unlock);
            }
        }
    }
}

void LocalServerService::CheckHandbookState(int64_t instanceID) {
    const Ref<TileMapItem> item = inventory->GetTileMapItem(instanceID);
    if (!item || !gameData->GetTileMapItemData(item->ItemID())) {
        return;
    }
    // A row that names this item as the one that unlocks it has precedence; without such a row the
    // item's own ID is taken as the entry's ID.
    const Row<HandbookItemData> about = gameData->handbookItemDataDictionary.Values().FirstWhere(
        [&](const auto& row) { return row->UnlockEntityItemID == item->ItemID(); });
    const Ref<HandbookItem> entry = state->HandbookItems().Get(about ? about->ItemID : item->ItemID());
    if (!entry) {
        return;
    }
    // Every item that appears asks, so after a return dozens come in one frame, nearly all about entries that are
    // found already: those change nothing, and are neither saved nor pushed.
    const List<int> before = CheckedMarks(state->HandbookItems(), *entry, *gameData);
    if (!IsCollected(*entry)) {
        entry->SetState(HandbookState::Unlock);
        // The flag is kept apart from the state, so that the unlock is announced to the client
        // once for an entry.
        if (!entry->TriggerFly()) {
            clientService->RaisePushHandbookUnlockEvent(instanceID);
            entry->SetTriggerFly(true);
        }
    }
    // Asked even when the entry was collected before, as its owner may still have to catch up with
    // its parts.
    CheckHandbook(entry->OwnerID());
    if (CheckedMarks(state->HandbookItems(), *entry, *gameData) != before) {
        Publish({Doc::State});
    }
}

void LocalServerService::CheckHandbook(const std::string& itemID) {
    const Ref<HandbookItem> owner = state->HandbookItems().Get(itemID);
    const Row<HandbookItemData> row = gameData->handbookItemDataDictionary.Get(itemID);
    if (!owner || !row || IsCollected(*owner)) {
        return;
    }
    if (const int collected = ActivateNextParts(state->HandbookItems(), *row); collected < row->PartIDs.Count()) {
        ShowProgress(*owner, collected);
    } else if (IsComposition(row->Category)) {
        // A finished composition goes straight to Claimed, and so has nothing to claim itself:
        // ClaimHandbookReward accepts only entries in Unlock.
        owner->SetState(HandbookState::Claimed);
    } else {
        owner->SetState(row->Category == HandbookCategory::Npc ? HandbookState::Active : HandbookState::Unlock);
    }
}

void LocalServerService::ClaimHandbookReward(const std::string& itemID) {
    // Declared outside the attempt for the reply at the end. Both are filled only after the last
    // check, so a refused claim answers with nulls and its result code.
    Ref<RequestRewardMessage> request;
    Ref<RewardReplyMessage> reply;
    const InventoryResult result = Attempt([&] {
        const auto entry = RequireRow(state->HandbookItems().Get(itemID));
        Require(entry->State() == HandbookState::Unlock, InventoryResult::UnlockFail);
        // AddMissingEntries gives an owner ID to parts alone, so its absence tells that the reward
        // stands in the owners' table.
        const std::string packageID = entry->OwnerID().empty()
                                          ? Require(gameData->GetHandbookItemData(itemID))->RewardPackageID
                                          : Require(gameData->GetHandbookPartData(itemID))->RewardPackageID;
        const Ref<RewardReplyMessage> rolled = Require(AddRewardPackage(packageID, true));
        Require(!rolled->Rewards.IsEmpty());

        // Leaving Unlock is what makes a second claim fail.
        entry->SetState(HandbookState::Claimed);
        request = New<RequestRewardMessage>();
        request->ItemID = itemID;
        request->Type = RewardReplyType::Handbook;
        reply = rolled;
        PublishAll();
    });
    clientService->RaiseReplyGetRewardPackageEvent(result, request, reply);
}

} // namespace ostrel
