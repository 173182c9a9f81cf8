#pragma once

#include "engine/scene/SceneSingleton.h"
#include "server/rules/RulesHooks.h"
#include "startup/services/analytics/IAnalyticsProvider.h"

namespace ostrel {

/// Passes each report on to the current provider.
class AnalyticsForwarder : public IAnalyticsProvider {
public:
    bool EnableDebug() const override { return currentProvider->EnableDebug(); }
    void SetEnableDebug(bool value) override { currentProvider->SetEnableDebug(value); }
    void GetBaseInfo() override { currentProvider->GetBaseInfo(); }

#define REPORT(name, parameters, arguments)                                                                            \
    void name parameters override {                                                                                    \
        currentProvider->name arguments;                                                                               \
    }
#include "startup/services/analytics/Reports.inc"

protected:
    std::unique_ptr<IAnalyticsProvider> currentProvider;
};

/// Where all of the game reports what the player does. The reports are listed in analytics/Reports.inc.
class OstrelAnalyticsManager final : public Component,
                                     public SceneSingleton<OstrelAnalyticsManager>,
                                     public AnalyticsForwarder,
                                     public IRulesAnalytics {
    OSTREL_OBJECT(OstrelAnalyticsManager, Component)
public:
    /// Never null.
    static Ref<OstrelAnalyticsManager> Instance() { return NamedInstanceOrNew("AnalyticsManager"); }

    using AnalyticsForwarder::SendEvent;
    void SendEvent(const AnalyticsRecord& record, bool addBaseInfo) override;
    /// Keeps a literal label from being taken for a flag.
    void SendEvent(const std::string& eventName, const char* label) { SendEvent(eventName, std::string(label)); }
    void SendStandardEvent(const AnalyticsRecord& record) override;
    /// Only remembers the last record of each type.
    void PostEvent(const AnalyticsRecord& record);

    /// Nothing is reported for an amount of 0 or less.
    void GetRes(AnalyticsResType type, AnalyticsResReason reason, int num, int64_t curNum) override;
    void ConsumeRes(AnalyticsResType type, AnalyticsResReason reason, int num, int64_t curNum) override;
    void Mail(const std::string& mailId, AnalyticsMailType type, AnalyticsMailState state) override;

    /// Reports a step of the guide, once for each installation.
    void SendGuide(std::string_view stepId);
    /// Whether `key` has not been marked yet.
    static bool NeedSendData(std::string_view key, bool mark);

    /// Adds to the stored totals of merges of three and of five.
    void SaveMergeAction(int merge3, int merge5) override;
    /// Zeroes those totals.
    void SendMergeAction();

    void CrashTest();

private:
    void OnCreate() override;
    void OnDisable() override { SetInstance(nullptr); }

    void ReportEcologyLevel(int level) override;
    void ReportLogin(const std::string& uuid) override { SendEvent(login{uuid}, true); }
    void ReportAdWatched(const std::string& scene) override { SendEvent(adv_action{scene}, true); }
    void ReportFoodCooked(const std::string& foodID) override { SendEvent(food{foodID}, true); }

    bool enableDebug = false;
    Dictionary<std::string, EventDesc> eventDictionary;
    /// The last record sent, kept only for debugging.
    std::optional<AnalyticsRecord> m_Object;
};

} // namespace ostrel
