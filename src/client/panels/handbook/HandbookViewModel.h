#pragma once

#include "client/panels/PanelViewModel.h"
#include "client/panels/handbook/HandbookItemModel.h"
#include "server/link/Results.h"

namespace ostrel {

class HandbookBuildItemModel;
class RequestRewardMessage;
class RewardReplyMessage;

/// The handbook of everything that the player has found: a tab for each category of entries, the selected entry and
/// where each kind of tab is scrolled to. The chains of items (the composition tabs) share one list and one focus.
class HandbookViewModel final : public PanelViewModel<HandbookViewModel> {
    OSTREL_OBJECT(HandbookViewModel, BindableObject)
public:
    using Entry = Ref<HandbookItemModel>;
    using Entries = ObservableList<Entry>;

    HandbookViewModel();

    void Initialize() override;
    void Release() override;

    /// Builds every entry and its parts from the records that exist now.
    void LoadData();
    void EnterHandbookMenu();
    /// Two tabs have nothing yet and only say so.
    void SelectCategory(HandbookCategory category);
    void FocusNewUnlockItem(HandbookCategory category);
    /// A double tap on a tab steps to the next entry whose reward waits, and from the last back to the first.
    void FocusNextUnlockItem(HandbookCategory category);
    void SelectItem(HandbookCategory category, const Entry& entry);

    /// Null for an ID that has no entry.
    Entry GetHandbookItemModel(std::string_view itemID) const;
    /// The parts register themselves as they are built.
    void AddPartItemModel(const std::string& partID, const Ref<HandbookPartItemModel>& part);

    bool SystemUnlock() const;
    const Ref<Entries>& CompositionItemModels() const { return compositionItemModels; }
    const Entry& CurCompositionItemModel() const { return curCompositionItemModel; }
    const Ref<Entries>& NpcItemModels() const { return npcItemModels; }
    const Entry& CurNpcItemModel() const { return curNpcItemModel; }
    const Ref<Entries>& FriendItemModels() const { return friendItemModels; }
    const Entry& CurfriendItemModel() const { return curfriendItemModel; }
    HandbookCategory Category() const { return category; }
    void SetCategory(HandbookCategory value) { SetProperty(category, value, "Category"); }
    // Announced also when unchanged, so that the list scrolls back to the entry.
    int CompositionFocusIndex() const { return compositionFocusIndex; }
    void SetCompositionFocusIndex(int value);
    int NpcFocusIndex() const { return npcFocusIndex; }
    void SetNpcFocusIndex(int value);
    int FriendFocusIndex() const { return friendFocusIndex; }
    void SetFriendFocusIndex(int value);
    /// The badge of the handbook's building on the map.
    const Ref<ostrel::HandbookBuildItemModel>& HandbookBuildItemModel() const { return handbookBuildItemModel; }

    void ExitCommand();
    void SelectMainCompostionCommand() { ShowCategory(HandbookCategory::MainComposition); }
    void SelectResourceCompostionCommand() { ShowCategory(HandbookCategory::ResourceComposition); }
    void SelectBoxCompostionCommand() { ShowCategory(HandbookCategory::BoxComposition); }
    void SelectFoodMaterialCommand() { ShowCategory(HandbookCategory::FoodMaterial); }
    void SelectActivityCompositionCommand() { SelectCategory(HandbookCategory::ActivityComposition); }
    void SelectNpcCommand() { ShowCategory(HandbookCategory::Npc); }
    void SelectFriendCommand() { SelectCategory(HandbookCategory::Friend); }
    void SelectNutritionCommand() { ShowCategory(HandbookCategory::Nutrition); }

private:
    enum class Kind { None, Composition, Npc, Friend };
    static Kind KindOf(HandbookCategory category);

    void ShowCategory(HandbookCategory shown);
    /// During the handbook's tutorial: the keeper's page, with its first part's claim marked.
    void ShowTutorialPage();
    /// The list and focus index that a kind of tab shows; null for none.
    Entries* ListOf(Kind kind) const;
    int FocusOf(Kind kind) const;
    void SetFocusOf(Kind kind, int value);
    /// Whether the focus may rest on it. Asking recomputes the entry's own focus on its parts.
    static bool Qualifies(HandbookItemModel& entry);
    void OnRewardReply(InventoryResult result, const Ref<RequestRewardMessage>& request,
                       const Ref<RewardReplyMessage>& reply);

    Ref<Entries> compositionItemModels = New<Entries>();
    Entry curCompositionItemModel;
    Ref<Entries> npcItemModels = New<Entries>();
    Entry curNpcItemModel;
    Ref<Entries> friendItemModels = New<Entries>();
    Entry curfriendItemModel;
    HandbookCategory category = HandbookCategory::None;
    int compositionFocusIndex = 0;
    int npcFocusIndex = 0;
    int friendFocusIndex = 0;
    Ref<ostrel::HandbookBuildItemModel> handbookBuildItemModel;

    Dictionary<HandbookCategory, List<Entry>> handbooksDictionary;
    Dictionary<std::string, Entry> totalHandbookItemModels;
    Dictionary<std::string, Weak<HandbookPartItemModel>> totalHandbookPartItemModels;
};

} // namespace ostrel
