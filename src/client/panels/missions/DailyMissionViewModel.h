/*
 * Declares the panel that owns the models of the daily missions and presents and exposes them for
 * binding. It holds both lists strongly, while the missions get it as their owner through a weak
 * reference. The private handlers fall into two matching sets, one for missions and one for
 * presents, each with an add, a collection change and a reply. Initialize has to run before the
 * lists have content, and Release before the panel goes.
 */
#pragma once

#include "client/panels/PanelViewModel.h"
#include "client/panels/missions/IMissionOwner.h"
#include "framework/binders/lists/ICollectionView.h"
#include "framework/collections/ObservableList.h"
#include "server/link/Results.h"

namespace ostrel {

class DailyMissionItemModel;
class DailyMissionRewardItemModel;
class DailyMissionRewardMessage;
class MissionMessage;
struct DailyTotalRewardData;

/// The day's missions, the row of presents that they earn, and the time until the server draws new ones.
class DailyMissionViewModel final : public PanelViewModel<DailyMissionViewModel>, public IMissionOwner {
    OSTREL_OBJECT(DailyMissionViewModel, BindableObject)
public:
    using Mission = Ref<DailyMissionItemModel>;
    using Present = Ref<DailyMissionRewardItemModel>;

    DailyMissionViewModel();

    void Initialize() override;
    void Release() override;
    // IMissionOwner demands it, but nothing is done for a single change: the order is refreshed
    // when the panel opens, when missions come or go, and when a view is attached.
    void OnMissionStateChange() override {}

    static void AddRewardToShoppingBox(const DailyTotalRewardData& present);
    void LeadDailyMission(const Mission& mission);

    /// Reading it sorts it: the completed, the open, the claimed.
    const Ref<ObservableList<Mission>>& DailyMissionsItemList();
    /// By day.
    const Ref<ObservableList<Present>>& DailyMissionRewardItems() const { return dailyMissionRewardItems; }
    /// Today's; null while the days are being shifted.
    const Present& CurrentModel() const { return currentModel; }
    Ref<ICollectionView> DailyCollectionView() const { return dailyCollectionView; }
    void SetDailyCollectionView(Ref<ICollectionView> value);
    const std::string& CountDownDesc() const { return countDownDesc; }
    int FocusIndex() const { return focusIndex; }
    void SetFocusIndex(int value);
    bool SystemUnlock() const;

    void OpenCommand();
    void ExitCommand();

private:
    using Change = NotifyCollectionChangedEventArgs;

    void AddMission(const Ref<MissionMessage>& record);
    void OnMissionsChanged(Object& sender, const Change& change);
    void RefreshOrder() const;
    void ClaimMission(const Mission& mission);
    void OnClaimReply(InventoryResult result);

    void AddPresent(int dayIndex, const Ref<DailyMissionRewardMessage>& record);
    void OnPresentsChanged(Object& sender, const Change& change);
    void RefreshToday();
    void BuyPresent(const Present& present);
    void OnPresentReply(InventoryResult result, int dayIndex);

    void OnCountDownRefresh();

    Ref<ObservableList<Mission>> dailyMissionsItemList;
    Ref<ObservableList<Present>> dailyMissionRewardItems;
    // Written by RefreshToday alone, which compares the old value with the new one to notice that
    // the day has moved on.
    Present currentModel;
    // The view belongs to the screen and may vanish before the panel does, so it is tested before
    // it is used.
    Weak<ICollectionView> dailyCollectionView;
    std::string countDownDesc;
    int focusIndex = 0;
    /// The one being claimed.
    Mission currentMission;
};

} // namespace ostrel
