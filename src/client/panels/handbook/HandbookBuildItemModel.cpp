/*
 * Adds up the handbook's badge counts into one number and opens the handbook on a click while that
 * number is above zero. The constructor takes a first count and subscribes to the badge panel,
 * whose changes then refresh it until `Release` unsubscribes.
 */
#include "client/panels/handbook/HandbookBuildItemModel.h"

#include "client/panels/handbook/HandbookViewModel.h"
#include "client/panels/menu/RedPointViewModel.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

/// Friends are left out: nothing of theirs can be claimed yet.
constexpr RedPointType countedBadges[] = {
    RedPointType::UnlockMainComposition, RedPointType::UnlockNewNpc,       RedPointType::UnlockResourceComposition,
    RedPointType::UnlockBoxComposition,  RedPointType::UnlockFoodMaterial, RedPointType::UnlockActivityComposition,
    RedPointType::UnlockNewNutrition,
};

} // namespace

OSTREL_REFLECT(HandbookBuildItemModel) {
    OSTREL_READ_ONLY(NewRewardCount, ClickCommand);
}

HandbookBuildItemModel::HandbookBuildItemModel()
    : ClickCommand(New<RelayCommand>(Action(this, &Self::Click))), redPointViewModel(RedPointViewModel::Instance()) {
    // Counted once up front, because the event reports later changes only. Without a badge panel
    // the count is 0.
    RefreshCount();
    if (const Ref<RedPointViewModel> badges = redPointViewModel) {
        badges->PropertyChanged.Add(this, &Self::OnBadgesChanged);
    }
}

void HandbookBuildItemModel::Release() {
    if (const Ref<RedPointViewModel> badges = redPointViewModel) {
        badges->PropertyChanged.Remove(this, &Self::OnBadgesChanged);
    }
    // With the reference dropped, a second `Release` finds nothing to unsubscribe from.
    redPointViewModel = nullptr;
}

void HandbookBuildItemModel::OnBadgesChanged(Object&, PropertyName name) {
    if (name == "PointValue") {
        RefreshCount();
    }
}

void HandbookBuildItemModel::RefreshCount() {
    int count = 0;
    if (const Ref<RedPointViewModel> badges = redPointViewModel) {
        for (const RedPointType badge : countedBadges) {
            // Counts are summed and not merely flagged: 2 new compositions and 1 new visitor make
            // 3.
            count += badges->GetRedPointNumber(badge);
        }
    }
    SetProperty(newRewardCount, count, "NewRewardCount");
}

void HandbookBuildItemModel::Click() {
    const Ref<HandbookViewModel> handbook = HandbookViewModel::Instance();
    // Uses the stored count, so a click with nothing to claim does nothing even when the handbook
    // is unlocked.
    if (handbook && handbook->SystemUnlock() && newRewardCount > 0) {
        handbook->EnterHandbookMenu();
    }
}

} // namespace ostrel
