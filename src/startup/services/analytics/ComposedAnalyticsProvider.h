#pragma once

#include "startup/services/analytics/IAnalyticsProvider.h"

namespace ostrel {

/// Repeats each report on its providers, in order.
class ComposedAnalyticsProvider : public IAnalyticsProvider {
public:
    /// Finds or creates the two back ends, which starts the publisher's SDK.
    void Init();

    bool EnableDebug() const override { return enableDebug; }
    void SetEnableDebug(bool value) override { enableDebug = value; }
    void GetBaseInfo() override {}

#define REPORT(name, parameters, arguments) void name parameters override;
#include "startup/services/analytics/Reports.inc"

private:
    List<Weak<IAnalyticsProvider>> providers;
    bool enableDebug = false;
};

/// Reports to nobody: it is never initialised, and so has no providers.
class DummyAnalytisProvider final : public ComposedAnalyticsProvider {
    using ComposedAnalyticsProvider::Init;
};

} // namespace ostrel
