/*
 * Joins an entry's data row with the server's record of it and decides what the player may read.
 * SetMessage builds the parts from the row and then follows the entry's own record. From there,
 * state changes of the entry or its parts lead to CheckShowHandbookParts, which chooses between
 * description and parts. Name and Description are worked out at each read, so they must be
 * announced whenever the state changes.
 */
#include "client/panels/handbook/HandbookItemModel.h"

#include "client/panels/handbook/HandbookViewModel.h"
#include "client/presentation/localization/Localization.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "engine/core/Reflect.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

namespace {

// Depends on the order of the enum: a category placed between these two ends counts as a
// composition too.
bool IsComposition(HandbookCategory category) {
    return category >= HandbookCategory::MainComposition && category <= HandbookCategory::ActivityComposition;
}

bool IsCharacter(HandbookCategory category) {
    return category == HandbookCategory::Npc || category == HandbookCategory::Friend;
}

/// The hints only help along a longer chain.
constexpr int shortestHintedChain = 3;

} // namespace

OSTREL_REFLECT(HandbookItemModel) {
    OSTREL_READ_ONLY(NestData, ItemID, Category, IconName, Name, Description, HintType, PartItemModels);
    OSTREL_READ_ONLY(SelectCommand, Index);
    OSTREL_READ_WRITE(FocusIndex, IsFinal, Selected, ShowDesc);
}

HandbookItemModel::HandbookItemModel(std::string_view itemID)
    : nestData(GameDataSet::Instance().GetHandbookItemData(itemID)) {
    // The panel sets SelectCommand only after construction, so it is read when the claim is made,
    // and may be null.
    ClaimCommand = New<RelayCommand>(Action(this, [this] {
        ClaimReward(ItemID());
        if (SelectCommand) {
            SelectCommand->Execute();
        }
    }));
}

void HandbookItemModel::Release() {
    // Each part has its own subscriptions to the language and to its record, which the entry's
    // release does not reach.
    for (const Ref<HandbookPartItemModel>& part : *partItemModels) {
        part->Release();
    }
    HandbookRecordModel::Release();
}

std::string HandbookItemModel::Name() const {
    if (!nestData) {
        return "";
    }
    return IsCharacter(Category()) && !Met() ? Localized(TranslationID::Hint_UnknownCharacter)
                                             : Localized(nestData->Name);
}

// Reads nestData unchecked when the record does not settle the matter, so callers test the row
// first.
bool HandbookItemModel::Met() const {
    if (Known()) {
        return true;
    }
    const std::string& keeperID = nestData->UnlockEntityItemID;
    const auto& keepers = *BagManager::Instance().HumanTileMapItemModels();
    return !keeperID.empty() &&
           std::ranges::any_of(keepers, [&](const auto& keeper) { return keeper->ItemID() == keeperID; });
}

std::string HandbookItemModel::Description() const {
    if (!nestData) {
        return "";
    }
    if (Met()) {
        return Localized(nestData->Description);
    }
    // Only what is not yet met gets here: characters give a hint, compositions stay blank, and
    // other categories show their text regardless.
    switch (Category()) {
    case HandbookCategory::Npc:
        return Localized(TranslationID::Hint_UnlockCharacter);
    case HandbookCategory::Friend:
        return Localized(TranslationID::Hint_WaitMail);
    default:
        return IsComposition(Category()) ? "" : Localized(nestData->Description);
    }
}

void HandbookItemModel::SetMessage(Ref<HandbookItem> record) {
    // Parts are appended and never cleared, so this is to run once for each entry.
    InitParts();
    AttachRecord(std::move(record));
}

void HandbookItemModel::InitParts() {
    if (!nestData || nestData->PartIDs.IsEmpty()) {
        return SetShowDesc(true);
    }
    const auto& records = GameStateManager::Instance().StateMsg()->HandbookItems();
    const int count = nestData->PartIDs.Count();
    int i = 0;
    for (const std::string& partID : nestData->PartIDs) {
        ++i;
        const Ref<HandbookPartItemModel> part = New<HandbookPartItemModel>(partID);
        // Must come before SetMessage, which refreshes the badge at once and takes its type from
        // this category.
        part->Category = Category();
        part->SetMessage(records.Get(partID));
        part->Owner = this;
        part->SetIsFinal(i == count);
        part->ClaimCommand = New<RelayCommand>([partID] { ClaimReward(partID); });
        partItemModels->Add(part);
        if (const Ref<HandbookViewModel> owner = Owner) {
            owner->AddPartItemModel(partID, part);
        }
    }
    // With three parts, the first gets the second's hint and the second the third's; the last
    // keeps None.
    if (count >= shortestHintedChain) {
        const List<Ref<HandbookPartItemModel>>& parts = partItemModels->Items();
        for (int next = 1; next < parts.Count(); ++next) {
            parts[next - 1]->SetNextHintType(parts[next]->HintType());
        }
    }
    CheckShowHandbookParts();
}

void HandbookItemModel::CheckShowHandbookParts() {
    if (State() == HandbookState::Active || State() == HandbookState::Unlock) {
        return SetShowDesc(false);
    }
    const List<Ref<HandbookPartItemModel>>& parts = partItemModels->Items();
    if (parts.All([](const Ref<HandbookPartItemModel>& part) { return part->State() < HandbookState::Active; })) {
        return SetShowDesc(true);
    }
    // A mixture shows the parts: with two claimed and one Active, neither test holds for all of
    // them.
    SetShowDesc(
        parts.All([](const Ref<HandbookPartItemModel>& part) { return part->State() == HandbookState::Claimed; }));
}

bool HandbookItemModel::FocusNewItem() {
    // With no reward waiting, the focus is left on the first part, so even a false answer moves
    // it.
    SetFocusIndex(0);
    const List<Ref<HandbookPartItemModel>>& parts = partItemModels->Items();
    for (int i = 0; i < parts.Count(); ++i) {
        if (parts[i]->State() == HandbookState::Unlock) {
            SetFocusIndex(i);
            return true;
        }
    }
    return false;
}

void HandbookItemModel::OnStateChanged() {
    NotifyPropertiesChanged({"State", "Gray", "Lock", "Name", "Description"});
    RefreshRedPointState();
    if (State() == HandbookState::Claimed) {
        CheckShowHandbookParts();
    }
}

} // namespace ostrel
