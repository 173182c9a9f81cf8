/*
 * Builds all entries of the handbook at start, sorts them by category, and steers which tab, entry
 * and part is in focus. Composition categories take turns in one shared list, while keepers and
 * friends each have their own. Showing a category looks for the first waiting reward, and a double
 * tap goes on to the next. Replies to claims come back through OnRewardReply, which finds the
 * claimed entry or part by its ID and plays its reward.
 */
#include "client/panels/handbook/HandbookViewModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/handbook/HandbookBuildItemModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/effects/MergeRewardPopManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tutorial/TutorialControllers.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/MapFeedback.h"
#include "engine/core/Reflect.h"
#include "gamedata/GameDataSet.h"
#include "server/link/ClientService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

constexpr std::string_view openGuideStep = "182";

// Goes by the order of the enum. Categories outside these ends get no running index and are passed
// over by both focus methods.
bool IsListed(HandbookCategory category) {
    return category >= HandbookCategory::MainComposition && category <= HandbookCategory::Nutrition;
}

} // namespace

OSTREL_REFLECT(HandbookViewModel) {
    OSTREL_READ_ONLY(CompositionItemModels, CurCompositionItemModel, NpcItemModels, CurNpcItemModel);
    OSTREL_READ_ONLY(FriendItemModels, CurfriendItemModel, HandbookBuildItemModel, SystemUnlock);
    OSTREL_READ_WRITE(Category, CompositionFocusIndex, NpcFocusIndex, FriendFocusIndex);
    OSTREL_COMMANDS(ExitCommand, SelectMainCompostionCommand, SelectResourceCompostionCommand,
                    SelectBoxCompostionCommand, SelectFoodMaterialCommand, SelectActivityCompositionCommand,
                    SelectNpcCommand, SelectFriendCommand, SelectNutritionCommand);
}

HandbookViewModel::HandbookViewModel() = default;

void HandbookViewModel::Initialize() {
    LoadData();
    handbookBuildItemModel = New<ostrel::HandbookBuildItemModel>();
    ClientService::Instance().ReplyGetRewardPackageEvent.Add(this, &Self::OnRewardReply);
}

void HandbookViewModel::Release() {
    // Each entry releases its own parts, so the parts' dictionary needs no loop of its own.
    for (const auto& [itemID, entry] : totalHandbookItemModels) {
        entry->Release();
    }
    if (handbookBuildItemModel) {
        handbookBuildItemModel->Release();
    }
    ClientService::Instance().ReplyGetRewardPackageEvent.Remove(this, &Self::OnRewardReply);
}

HandbookViewModel::Kind HandbookViewModel::KindOf(HandbookCategory category) {
    switch (category) {
    case HandbookCategory::None:
        return Kind::None;
    case HandbookCategory::Npc:
        return Kind::Npc;
    case HandbookCategory::Friend:
        return Kind::Friend;
    // Every category that is neither None, Npc nor Friend lands here, food and nutrition included,
    // and so shares the composition list.
    default:
        return Kind::Composition;
    }
}

void HandbookViewModel::LoadData() {
    compositionItemModels->Clear();
    npcItemModels->Clear();
    friendItemModels->Clear();
    handbooksDictionary.Clear();
    totalHandbookItemModels.Clear();
    for (const HandbookCategory each : EnumValues<HandbookCategory>()) {
        // Every category gets a list, even an empty one, so later lookups by category need no
        // check.
        handbooksDictionary.Add(each, {});
    }

    const auto& records = GameStateManager::Instance().StateMsg()->HandbookItems();
    Dictionary<HandbookCategory, int> counts;
    for (const Row<HandbookItemData>& row : GameDataSet::Instance().handbookItemDataDictionary.Values()) {
        const Entry entry = New<HandbookItemModel>(row->ItemID);
        // Has to be set before SetMessage, which registers the parts with this owner; without it,
        // claims on parts would find no model to play their reward.
        entry->Owner = this;
        if (const Ref<HandbookItem> record = records.Get(row->ItemID)) {
            entry->SetMessage(record);
        }
        const HandbookCategory shown = row->Category;
        // The entry owns the command, so a strong reference in it would keep the entry alive for
        // ever.
        const Weak<HandbookItemModel> subject = entry;
        entry->SelectCommand = New<RelayCommand>(Action(this, [this, shown, subject] { SelectItem(shown, subject); }));
        if (IsListed(shown)) {
            // Counted per category: rows of Npc, Friend, Npc get 0, 0 and 1. The index thus equals
            // the entry's place in its category's list, which FocusNextUnlockItem relies on.
            entry->Index = counts[shown]++;
        }
        handbooksDictionary[shown].Add(entry);
        totalHandbookItemModels.Set(row->ItemID, entry);
    }

    for (const auto& [listed, entries] : handbooksDictionary) {
        if (!entries.IsEmpty()) {
            // The lists on display are still empty here, so this sets the current entry of each
            // kind but marks none as selected. Among the composition categories, the last one with
            // entries stays current.
            entries.First()->SelectCommand->Execute();
            entries.Last()->SetIsFinal(true);
        }
    }
    npcItemModels->AddRange(handbooksDictionary.At(HandbookCategory::Npc));
    SetProperty(curNpcItemModel, npcItemModels->IsEmpty() ? nullptr : npcItemModels->Items().First(),
                "CurNpcItemModel");
    friendItemModels->AddRange(handbooksDictionary.At(HandbookCategory::Friend));
}

HandbookViewModel::Entry HandbookViewModel::GetHandbookItemModel(std::string_view itemID) const {
    return totalHandbookItemModels.Get(itemID);
}

void HandbookViewModel::AddPartItemModel(const std::string& partID, const Ref<HandbookPartItemModel>& part) {
    // When several entries name the same part, the model registered first stays, and a claim's
    // reward plays on that one.
    totalHandbookPartItemModels.TryAdd(partID, part);
}

bool HandbookViewModel::SystemUnlock() const {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // The tutorial itself has to open the handbook before its stage is complete, hence the first
    // condition.
    return HandbookTutorialController::inTutorial ||
           (tutorial && tutorial->CheckConditionStageStateComplete(ConditionTutorialStage::Handbook));
}

void HandbookViewModel::EnterHandbookMenu() {
    if (!SystemUnlock()) {
        return;
    }
    MessageBoxManager::Instance()->Open(MainMenuStateName::HandbookMessageBox);
    if (HandbookTutorialController::inTutorial) {
        ShowTutorialPage();
    } else {
        ShowCategory(HandbookCategory::MainComposition);
    }
    if (TutorialManager::Instance()->InTutorialStage(ConditionTutorialStage::Handbook)) {
        OstrelAnalyticsManager::Instance()->SendGuide(openGuideStep);
    }
}

void HandbookViewModel::ShowTutorialPage() {
    ShowCategory(HandbookCategory::Npc);
    const Entry entry = GetHandbookItemModel(HandbookTutorialController::handbookItemID);
    // Parts exist only for an entry with a record. The category is checked because the page just
    // opened lists keepers alone.
    if (entry && entry->Category() == HandbookCategory::Npc && !entry->PartItemModels()->IsEmpty()) {
        entry->SelectCommand->Execute();
        const Ref<HandbookPartItemModel>& first = entry->PartItemModels()->Items().First();
        first->SetTutorialClaim(true);
        // Only the first part counts: if it is still Active while the second one waits, the lesson
        // is passed over all the same.
        if (first->State() == HandbookState::Unlock) {
            return;
        }
    }
    // With nothing to claim the lesson could never end, and the handbook would close again at the next launch.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && !tutorial->CheckConditionStageStateComplete(ConditionTutorialStage::Handbook)) {
        Log::Warning("The handbook's page {0} has no part to claim; its lesson is passed over",
                     HandbookTutorialController::handbookItemID);
        tutorial->SkipStage(static_cast<uint64_t>(ConditionTutorialStage::Handbook));
    }
}

void HandbookViewModel::ExitCommand() {
    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
}

// Tabs and focus

void HandbookViewModel::SelectCategory(HandbookCategory shown) {
    // These two tabs answer with a message and leave the page as it is. ShowCategory does not make
    // this check.
    if (shown == HandbookCategory::ActivityComposition || shown == HandbookCategory::Friend) {
        return ShowToast(Localized(TranslationID::Hint_Comingsoon));
    }
    ShowCategory(shown);
}

void HandbookViewModel::ShowCategory(HandbookCategory shown) {
    // The focus must come first, as it compares the new category with the old one. Were the
    // category set before it, every call would look like a repeat and the composition list would
    // never be refilled.
    FocusNewUnlockItem(shown);
    SetCategory(shown);
}

HandbookViewModel::Entries* HandbookViewModel::ListOf(Kind kind) const {
    switch (kind) {
    case Kind::Composition:
        return compositionItemModels.Get();
    case Kind::Npc:
        return npcItemModels.Get();
    case Kind::Friend:
        return friendItemModels.Get();
    default:
        // Callers dereference the result, so they must turn away categories without a list first.
        return nullptr;
    }
}

int HandbookViewModel::FocusOf(Kind kind) const {
    switch (kind) {
    case Kind::Composition:
        return compositionFocusIndex;
    case Kind::Npc:
        return npcFocusIndex;
    case Kind::Friend:
        return friendFocusIndex;
    default:
        return -1;
    }
}

void HandbookViewModel::SetFocusOf(Kind kind, int value) {
    switch (kind) {
    case Kind::Composition:
        return SetCompositionFocusIndex(value);
    case Kind::Npc:
        return SetNpcFocusIndex(value);
    case Kind::Friend:
        return SetFriendFocusIndex(value);
    default:
        return;
    }
}

void HandbookViewModel::SetCompositionFocusIndex(int value) {
    compositionFocusIndex = value;
    // Announced even when the value is unchanged, so that a refilled list hears of its focus also
    // when 0 follows 0. The other two focus setters do the same.
    NotifyPropertyChanged("CompositionFocusIndex");
}

void HandbookViewModel::SetNpcFocusIndex(int value) {
    npcFocusIndex = value;
    NotifyPropertyChanged("NpcFocusIndex");
}

void HandbookViewModel::SetFriendFocusIndex(int value) {
    friendFocusIndex = value;
    NotifyPropertyChanged("FriendFocusIndex");
}

bool HandbookViewModel::Qualifies(HandbookItemModel& entry) {
    // The second test also moves the entry's part focus, and it runs only if the entry's own
    // reward does not wait.
    return entry.State() == HandbookState::Unlock || entry.FocusNewItem();
}

void HandbookViewModel::FocusNewUnlockItem(HandbookCategory shown) {
    const Kind kind = KindOf(shown);
    if (!IsListed(shown)) {
        return;
    }
    Entries& entries = *ListOf(kind);
    // Showing the same category again keeps the focused entry and only points it at its waiting
    // part. The index is checked because the list may be empty, or the focus may be -1 after a
    // search that found nothing.
    if (shown == category) {
        if (entries.Items().HasIndex(FocusOf(kind))) {
            entries.Items()[FocusOf(kind)]->FocusNewItem();
        }
        return;
    }
    if (kind == Kind::Composition) {
        entries.Clear();
        entries.AddRange(handbooksDictionary.At(shown));
    }
    // Stays on the first entry when no reward waits.
    SetFocusOf(kind, 0);
    // Walks a copy, so that a handler changing the list in answer to the focus or the selection
    // does not upset the loop.
    const List<Entry> listed = entries.Items();
    for (int i = 0; i < listed.Count(); ++i) {
        if (Qualifies(*listed[i])) {
            SetFocusOf(kind, i);
            if (kind == Kind::Npc) {
                listed[i]->SelectCommand->Execute();
            } else if (kind == Kind::Friend) {
                // Qualifies skips the parts when the friend's own reward waits, so their focus is
                // set here for that case.
                listed[i]->FocusNewItem();
            }
            return;
        }
    }
}

// Steps forward from the focused entry and wraps round at the end. With rewards waiting at 1, 4
// and 6, focus 4 leads to 6, and focus 6 back to 1. The composition list is used as it stands, so
// it must already show this category.
void HandbookViewModel::FocusNextUnlockItem(HandbookCategory shown) {
    const Kind kind = KindOf(shown);
    if (!IsListed(shown)) {
        return;
    }
    const int focus = FocusOf(kind);
    int first = -1;
    for (const Entry& entry : List(ListOf(kind)->Items())) {
        // Once there is an entry to wrap to, those up to the focus cannot be the answer. Skipping
        // them also leaves their part focus alone.
        if (first != -1 && entry->Index <= focus) {
            continue;
        }
        if (!Qualifies(*entry)) {
            continue;
        }
        if (first == -1) {
            first = entry->Index;
        }
        if (entry->Index > focus) {
            SetFocusOf(kind, entry->Index);
            if (kind == Kind::Npc) {
                entry->SelectCommand->Execute();
            }
            return;
        }
    }
    // Nothing waits after the focus, so it goes back to the first waiting entry, which may be the
    // focused one itself. If nothing waits at all, the focus becomes -1.
    SetFocusOf(kind, first);
    if (kind == Kind::Npc && first != -1) {
        ListOf(kind)->Items()[first]->SelectCommand->Execute();
    }
}

void HandbookViewModel::SelectItem(HandbookCategory shown, const Entry& entry) {
    // The command holds its entry weakly, so it hands over null once the entry is gone.
    if (!entry) {
        return;
    }
    Entry* selected = nullptr;
    const char* name = nullptr;
    switch (KindOf(shown)) {
    case Kind::Composition:
        selected = &curCompositionItemModel, name = "CurCompositionItemModel";
        break;
    case Kind::Npc:
        selected = &curNpcItemModel, name = "CurNpcItemModel";
        break;
    case Kind::Friend:
        selected = &curfriendItemModel, name = "CurfriendItemModel";
        break;
    default:
        return;
    }
    SetProperty(*selected, entry, name);
    // Marks the chosen entry and unmarks the rest by comparing IDs, so the entries on display need
    // no memory of the previous choice.
    for (const Entry& listed : List(ListOf(KindOf(shown))->Items())) {
        listed->SetSelected(listed->ItemID() == entry->ItemID());
    }
}

// Claims

void HandbookViewModel::OnRewardReply(InventoryResult result, const Ref<RequestRewardMessage>& request,
                                      const Ref<RewardReplyMessage>& reply) {
    if (result != InventoryResult::Success) {
        // The claim froze the counters for the icons that will not fly now. Other requests' refusals come here
        // too; they freeze nothing, and releasing a model that is not frozen is harmless.
        return PlayerCharacter::Instance().LockPlayerMessage(false);
    }
    // Rewards of other kinds arrive through the same event, and are left alone here.
    if (!request || request->Type != RewardReplyType::Handbook || !reply || reply->Rewards.IsEmpty()) {
        return;
    }
    // Claims for entries and parts are sent alike, with nothing but an ID, so both dictionaries
    // are searched. An ID found in both goes to the entry.
    Ref<HandbookRecordModel> claimed = GetHandbookItemModel(request->ItemID);
    if (!claimed) {
        claimed = totalHandbookPartItemModels.Get(request->ItemID);
    }
    if (!claimed) {
        return;
    }
    // Only the first reward of the reply is shown, and it pops up as currency.
    const int amount = reply->Rewards.First().Amount;
    claimed->PlayReward(amount);
    if (const Ref<MergeRewardPopManager> pops = MergeRewardPopManager::Instance()) {
        int index = 0;
        pops->DoRewardPop(ItemType::Currency, amount, index);
    }
}

} // namespace ostrel
