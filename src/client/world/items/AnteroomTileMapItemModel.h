#pragma once

#include "client/world/items/BuildTileMapItemModel.h"

namespace ostrel {

/// The reception, where the visits of tourists begin. A few ferries a day bring them; between two the ferry is on
/// its way, and this keeps it where the countdown says.
class AnteroomTileMapItemModel final : public BuildTileMapItemModel {
    OSTREL_OBJECT(AnteroomTileMapItemModel, BuildTileMapItemModel)
public:
    OSTREL_NESTED_ENUM(AnteroomState, Normal, OpenNow, Interval, NoRemainCount);

    explicit AnteroomTileMapItemModel(int64_t instanceID);
    void Release() override;

    const Row<AnteroomItemData>& NestAnteroomItemData() const { return nestAnteroomItemData; }
    const Ref<AnteroomTileMapItem>& NestAnteroomTileMapItem() const { return nestAnteroomTileMapItem; }

    int RemainCount() const { return nestAnteroomTileMapItem->RemainCount(); }
    /// No visit yet today.
    bool DailyFirst() const { return RemainCount() == nestAnteroomItemData->DailyCount; }
    std::string SimpleDailyRemainString() const;
    std::string DailyRemainString() const;
    DateTime NextVisit() const { return nestAnteroomTileMapItem->NextVisit(); }
    TimeSpan RemainTimeSpan() const override;
    bool CountDown() const { return RemainTimeSpan() > TimeSpan(); }
    AnteroomState CurAnteroomState() const;

    int TotalTourist() const { return totalTourist; }
    void SetTotalTourist(int value) { SetProperty(totalTourist, value, "TotalTourist"); }
    /// What a visit pays, before the day's first one is doubled.
    int GoldAmount() const;
    /// What the next ferry's visitors pay in all: the day's first pays double.
    int TicketMoney() const;
    /// The panel calls it when it begins.
    void RefreshTotalTourist();
    /// For the visitors' box, which counts down every second.
    void NotifyRemainTime() { NotifyPropertyChanged("RemainTimeString"); }

    void ClickBubbleCommand();
    void OpenCommand();
    void AccelerateCommand();

private:
    void OnInstantiate() override;
    void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) override;
    void BuildUpdateInfo() override;
    bool IsCountingDown() const override { return CurAnteroomState() == AnteroomState::Interval; }
    void OnCountDownEnded() override;

    /// Starts the countdown while the ferry is on its way; harmless while it runs.
    void WatchCountDown();
    /// Puts the ferry as many seconds from the pier as the wait has left.
    void RefreshBoad() const;
    /// The tourists of every open block.
    int HumanCount() const;

    void OnRecordChanged(Object& sender, PropertyName name);
    void OnZoneChanged(Object& sender, PropertyName name);
    void Instance_ReplyAnteroomOpenEvent(int64_t instanceID, int humanCount, InventoryResult result);
    void StartVisit();

    Row<AnteroomItemData> nestAnteroomItemData;
    Ref<AnteroomTileMapItem> nestAnteroomTileMapItem;
    int totalTourist = 0;
    int humanCount = 0;
};

} // namespace ostrel
