#pragma once

namespace ostrel {

struct MissionItemData;

/// The "Show me" button of a mission: chooses what on the map moves it forward, has `MainMissionLeadManager` point at
/// that, and closes the box. When there is nothing, a toast says so.
namespace MissionLead {

void LeadMainMission(const MissionItemData& mission);
void LeadDailyMission(const MissionItemData& mission);

} // namespace MissionLead

} // namespace ostrel
