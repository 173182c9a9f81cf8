/*
 * Filters what the game reports and passes the rest to one composed provider, which OnCreate must
 * build before anything is sent. Records are checked for their kind first, and amounts for being
 * positive where that matters. Guide steps and merge totals also live in the preferences, so they
 * outlast a run of the game.
 */
#include "startup/services/OstrelAnalyticsManager.h"

#include "engine/core/Reflect.h"
#include "engine/io/Preferences.h"
#include "startup/sdk/VorlanSDKManager.h"
#include "startup/services/analytics/ComposedAnalyticsProvider.h"

namespace ostrel {

namespace {

constexpr std::string_view merge3Key = "merge_3";
constexpr std::string_view merge5Key = "merge_5";

bool CheckPresent(const AnalyticsRecord& record) {
    if (record.kind == ValueKind::None) {
        Log::Warning("event is null");
        return false;
    }
    return true;
}

// A record may be sent if it is an object or a bare name. An absent one only earns a warning,
// while any other kind is logged as an error.
bool CheckSendable(const AnalyticsRecord& record) {
    if (!CheckPresent(record)) {
        return false;
    }
    if (record.kind != ValueKind::Object && !record.IsBareName()) {
        Log::Error("Invalid event type {0}", record.kind);
        return false;
    }
    return true;
}

// Both totals are written together and saved at once, so callers must pass the full new values and
// not the increments.
void StoreMergeTotals(int merge3, int merge5) {
    Preferences& preferences = Preferences::Instance();
    preferences.SetInt(merge3Key, merge3);
    preferences.SetInt(merge5Key, merge5);
    preferences.Save();
}

} // namespace

OSTREL_REFLECT(OstrelAnalyticsManager) {
    OSTREL_FIELDS(enableDebug);
}

void OstrelAnalyticsManager::OnCreate() {
    SetInstance(this);
    Node().KeepAcrossScenes();
    auto composed = std::make_unique<ComposedAnalyticsProvider>();
    composed->Init();
    // The provider takes the flag's value at this moment. The field here goes on to control only
    // this class's own debugging steps.
    composed->SetEnableDebug(enableDebug);
    currentProvider = std::move(composed);
    // Registered last, so that the rules cannot reach this object before it has a provider to
    // forward to.
    RulesHooks::Instance().analytics = this;
}

void OstrelAnalyticsManager::SendEvent(const AnalyticsRecord& record, bool addBaseInfo) {
    if (!CheckSendable(record)) {
        return;
    }
    currentProvider->SendEvent(record, addBaseInfo);
    if (enableDebug) {
        m_Object = record;
    }
}

void OstrelAnalyticsManager::SendStandardEvent(const AnalyticsRecord& record) {
    if (CheckSendable(record)) {
        currentProvider->SendStandardEvent(record);
    }
}

void OstrelAnalyticsManager::PostEvent(const AnalyticsRecord& record) {
    // Only presence is checked, as the record is stored under its name and not sent.
    if (CheckPresent(record)) {
        eventDictionary.Set(record.name, record.fields);
    }
}

void OstrelAnalyticsManager::GetRes(AnalyticsResType type, AnalyticsResReason reason, int num, int64_t curNum) {
    if (num > 0) {
        currentProvider->GetRes(type, reason, num, curNum);
    }
}

void OstrelAnalyticsManager::ConsumeRes(AnalyticsResType type, AnalyticsResReason reason, int num, int64_t curNum) {
    currentProvider->ConsumeRes(type, reason, num, curNum);
}

void OstrelAnalyticsManager::Mail(const std::string& mailId, AnalyticsMailType type, AnalyticsMailState state) {
    currentProvider->Mail(mailId, type, state);
}

// One level goes out in two forms, as a process step and as a tracked event, both with the number
// as text.
void OstrelAnalyticsManager::ReportEcologyLevel(int level) {
    Process(AnalyticsProcessType::LevelUp, std::to_string(level));
    TrackEvent(TrackEventType::Level, std::to_string(level));
}

void OstrelAnalyticsManager::SendGuide(std::string_view stepId) {
    // The trimmed id doubles as the preference key, so " 12 " and "12" count as the same step.
    const std::string id(Trim(stepId));
    if (id.empty() || !NeedSendData(id, true)) {
        return;
    }
    SendEvent(newbie_guide{id}, false);
    if (enableDebug) {
        Log::Info("Send AnalyticsStepid:{0}", id);
    }
}

// A key counts as marked when its stored number is exactly 1. With `mark` set, the first call
// returns true and saves the 1, and later calls return false; without it, asking changes nothing.
bool OstrelAnalyticsManager::NeedSendData(std::string_view key, bool mark) {
    Preferences& preferences = Preferences::Instance();
    if (preferences.GetInt(key) == 1) {
        return false;
    }
    if (mark) {
        preferences.SetInt(key, 1);
        preferences.Save();
    }
    return true;
}

void OstrelAnalyticsManager::SaveMergeAction(int merge3, int merge5) {
    if (merge3 != 0 || merge5 != 0) {
        const Preferences& preferences = Preferences::Instance();
        // With 4 and 1 stored, a call with 2 and 0 stores 6 and 1.
        StoreMergeTotals(preferences.GetInt(merge3Key) + merge3, preferences.GetInt(merge5Key) + merge5);
    }
}

void OstrelAnalyticsManager::SendMergeAction() {
    const Preferences& preferences = Preferences::Instance();
    // Nothing is written when both totals are already zero.
    if (preferences.GetInt(merge3Key) != 0 || preferences.GetInt(merge5Key) != 0) {
        StoreMergeTotals(0, 0);
    }
}

void OstrelAnalyticsManager::CrashTest() {
    VorlanSDKManager::Instance().MainThreadThrowable();
}

} // namespace ostrel
