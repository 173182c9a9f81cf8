/*
 * Adds to a mission entry its badge, the greying of claimed rewards and a report on completion.
 */
#include "client/panels/missions/DailyMissionItemModel.h"

#include "client/panels/menu/RedPointViewModel.h"
#include "client/panels/rewards/RewardItemModel.h"
#include "engine/core/Reflect.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(DailyMissionItemModel) {
    OSTREL_READ_ONLY(LeadCommand);
}

DailyMissionItemModel::DailyMissionItemModel(Ref<MissionMessage> message, Row<DailyMissionData> data)
    : Base(data, std::move(message)) {
    // A mission claimed earlier sends no state change, so its rewards must be greyed at the start.
    GreyClaimedRewards();
}

// The mission's ID as text names the point, so showing and hiding meet the same one.
void DailyMissionItemModel::ShowBadge(bool shown) const {
    RedPointViewModel::Show(RedPointType::DailyMission, std::to_string(MissionID()), shown);
}

void DailyMissionItemModel::GreyClaimedRewards() const {
    for (const Ref<RewardItemModel>& reward : *RewardList()) {
        reward->SetGray(State() == MissionState::Claimed);
    }
}

void DailyMissionItemModel::NestMessage_PropertyChanged(Object& sender, PropertyName name) {
    // The base handles every property first. Only a change of state goes further.
    Base::NestMessage_PropertyChanged(sender, name);
    if (name != "State") {
        return;
    }
    GreyClaimedRewards();
    if (Completed()) {
        OstrelAnalyticsManager::Instance()->Process(AnalyticsProcessType::Mission, std::to_string(MissionID()));
    }
}

} // namespace ostrel
