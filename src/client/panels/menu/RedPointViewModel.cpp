/*
 * Keeps the points of each kind in a list, with a mask of the kinds whose list is not empty.
 * Owners add and remove points, and views listen to the mask and ask for the counts. Both must be
 * kept in step, so changes go through the two register methods.
 */
#include "client/panels/menu/RedPointViewModel.h"

#include "client/tutorial/TutorialManager.h"
#include "engine/core/Reflect.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

bool IsNewItem(RedPointType kind) {
    using enum RedPointType;
    constexpr RedPointType items = UnlockMainComposition | UnlockNewNpc | UnlockResourceComposition |
                                   UnlockBoxComposition | UnlockFoodMaterial | UnlockActivityComposition |
                                   UnlockNewNutrition;
    // None is ruled out first, because a flag test for zero can hold for any mask.
    return kind != None && HasFlag(items, kind);
}

} // namespace

OSTREL_REFLECT(RedPointViewModel) {
    OSTREL_READ_ONLY(PointValue);
}

void RedPointViewModel::RegisterRedPoint(RedPointType pointType, const std::string& itemID, int value) {
    const PointInfo point{pointType, itemID, value};
    List<PointInfo>& points = pointIDContainer[pointType];
    if (points.Contains(point)) {
        return;
    }
    // The point and its bit are in place before the announcement, because listeners read the
    // counts back while it runs.
    points.Add(point);
    pointValue |= pointType;
    NotifyPropertyChanged("PointValue");

    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->OnRedpointChanged();
    }
    if (IsNewItem(pointType)) {
        OstrelAnalyticsManager::Instance()->Process(AnalyticsProcessType::NewItem, itemID);
    }
}

void RedPointViewModel::UnegisterRedPoint(RedPointType pointType, const std::string& itemID, int value) {
    List<PointInfo>* points = pointIDContainer.Find(pointType);
    if (!points || !points->Remove(PointInfo{pointType, itemID, value})) {
        return;
    }
    // Announced even if the mask stays, so that counts refresh. Removing the last DailyMission
    // point announces twice: first with its bit still set and a count of 0, then with the bit
    // cleared.
    NotifyPropertyChanged("PointValue");
    if (points->IsEmpty()) {
        SetProperty(pointValue, pointValue & ~pointType, "PointValue");
    }
}

void RedPointViewModel::Show(RedPointType pointType, const std::string& itemID, bool shown) {
    if (const Ref<RedPointViewModel> badges = Instance()) {
        shown ? badges->RegisterRedPoint(pointType, itemID, 1) : badges->UnegisterRedPoint(pointType, itemID, 1);
    }
}

int RedPointViewModel::GetRedPointNumber(RedPointType pointType) const {
    int sum = 0;
    for (const PointInfo& point : pointIDContainer.Get(pointType)) {
        sum += point.Value;
    }
    return sum;
}

bool RedPointViewModel::CheckContainsTarget(RedPointType pointType, const List<std::string>& targets) const {
    return pointIDContainer.Get(pointType).Any([&](const PointInfo& point) { return targets.Contains(point.ID); });
}

} // namespace ostrel
