#pragma once

#include "client/panels/missions/MissionItemModel.h"

namespace ostrel {

/// One of today's missions. It carries a badge while its reward waits.
class DailyMissionItemModel final : public MissionItemModel {
    OSTREL_OBJECT(DailyMissionItemModel, MissionItemModel)
public:
    DailyMissionItemModel(Ref<MissionMessage> message, Row<DailyMissionData> data);

    void RefreshRedPointState(int) override { ShowBadge(Completed()); }
    void ShowBadge(bool shown) const;

    Ref<ICommand> LeadCommand;

private:
    void NestMessage_PropertyChanged(Object& sender, PropertyName name) override;
    void GreyClaimedRewards() const;
};

} // namespace ostrel
