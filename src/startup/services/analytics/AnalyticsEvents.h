#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Value.h"
#include "server/rules/AnalyticsEnums.h"

// The vocabulary of the reports. Names and numbers are sent as they stand, so they may not change.

namespace ostrel {

OSTREL_ENUM(AnalyticsMaintainState, None, MaintainStart, MaintainEnd);
OSTREL_ENUM(PollutionAccelerateType, None, Free, Pay);
OSTREL_ENUM(AnalyticsProcessType, None, Mission, NewFeild, NewItem, LevelUp, Chest, AirDrop, AppRate, NewQuestid);
OSTREL_ENUM(TrackEventType, Login, Ad, Level);

/// The keys of a report and their values, in the order in which they are sent.
using EventDesc = Dictionary<std::string, std::string>;

/// What `SendEvent` takes: one of the records below, or a text or an enumeration that names a tracked event.
struct AnalyticsRecord {
    AnalyticsRecord(std::string typeName, EventDesc fields) : name(std::move(typeName)), fields(std::move(fields)) {}

    template <std::convertible_to<Value> T>
    AnalyticsRecord(const T& bare) : kind(Value(bare).Kind()), name(Value(bare).ToString()) {}

    bool IsBareName() const { return kind == ValueKind::Text || kind == ValueKind::Enum; }

    ValueKind kind = ValueKind::Object;
    std::string name;
    EventDesc fields;
};

struct login {
    std::string uuid;
    operator AnalyticsRecord() const { return {"login", {{"uuid", uuid}}}; }
};

struct food {
    std::string foodid;
    operator AnalyticsRecord() const { return {"food", {{"foodid", foodid}}}; }
};

struct adv_action {
    std::string scene;
    operator AnalyticsRecord() const { return {"adv_action", {{"scene", scene}}}; }
};

struct visitor_data {
    std::string openroom;
    operator AnalyticsRecord() const { return {"visitor_data", {{"openroom", openroom}}}; }
};

struct active_log {
    std::string FixNursery;
    std::string UseNutrition;
    operator AnalyticsRecord() const {
        return {"active_log", {{"FixNursery", FixNursery}, {"UseNutrition", UseNutrition}}};
    }
};

struct newbie_guide {
    std::string stepid;
    operator AnalyticsRecord() const { return {"newbie_guide", {{"stepid", stepid}}}; }
};

/// For each event's name, the percentage of its reports that is dropped.
struct AnalyticConfig final : Object {
    Dictionary<std::string, int> data;
};

/// The milestones and guide steps that the publisher knows.
namespace AnalyticsEvent {

constexpr std::string_view Login = "login";
constexpr std::string_view TwoDaysLogin = "2days_login";
constexpr std::string_view FinishTwo = "finish_2";
constexpr std::string_view FinishFive = "finish_5";
constexpr std::string_view FiveSessions = "5_sessions";
constexpr std::string_view TenSessions = "10_sessions";
constexpr std::string_view FiveAds = "5_ads";
constexpr std::string_view TenAds = "10_ads";

constexpr std::string_view GuideSteps[] = {
    "101", "102", "103", "104", "105", "106", "107", "108", "109", "110", "111", "112", "113", "114",
    "115", "116", "117", "118", "119", "120", "121", "122", "123", "124", "125", "129", "130", "133",
    "134", "135", "139", "141", "144", "145", "148", "149", "150", "151", "152", "153", "154", "155",
    "156", "157", "158", "159", "160", "161", "162", "163", "164", "165", "166", "167", "168", "169",
    "170", "171", "172", "173", "174", "175", "176", "177", "178", "179", "180", "181", "182", "183"};

} // namespace AnalyticsEvent

/// The figures of one played level.
struct LevelData {
    static constexpr std::string_view EnterDungeon = "EnterDungeon";

    int DungeonLevel = 0;
    int BossCount = 0;
    int EnemyCount = 0;
    int FailCount = 0;
    int AttackCount = 0;
    int ShootCount = 0;
    int TakeSkillCount = 0;
    int EmptyShootCount = 0;
    int CollectGold = 0;
    std::string DeadType = "None";
    std::string ExitType = "None";
};

} // namespace ostrel
