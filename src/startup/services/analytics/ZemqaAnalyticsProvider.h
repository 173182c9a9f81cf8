#pragma once

#include "startup/services/analytics/AnalyticsBackEnd.h"

namespace ostrel {

/// The back end that reports to the publisher. Creating it starts the publisher's SDK.
class ZemqaAnalyticsProvider final : public AnalyticsBackEnd, public SceneSingleton<ZemqaAnalyticsProvider> {
    OSTREL_OBJECT(ZemqaAnalyticsProvider, AnalyticsBackEnd)
public:
    static Ref<ZemqaAnalyticsProvider> Instance() { return NamedInstanceOrNew("ZemqaAnalyticsProvider"); }

    using AnalyticsBackEnd::SendEvent;
    void SendEvent(const std::string& eventName, const EventDesc& eventDesc);
    /// The table is shared, so later changes to it count.
    void AddEventFilterData(const Ref<AnalyticConfig>& config) { eventFilterDic = config; }

private:
    void OnCreate() override;
    void OnDisable() override { SetInstance(nullptr); }
    void Init();

    bool Drops(const std::string& eventName) const override;
    void Deliver(const std::string& eventName, const EventDesc& eventDesc) override;
    void DeliverTracked(const std::string& eventName, const std::string& parameter) override;
    void DeliverLabelled(const std::string& eventName, const std::string& label) override;

    Ref<AnalyticConfig> eventFilterDic = New<AnalyticConfig>();
};

} // namespace ostrel
