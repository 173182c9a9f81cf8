#pragma once

#include "engine/scene/SceneSingleton.h"
#include "startup/services/analytics/IAnalyticsProvider.h"

namespace ostrel {

/// Turns each report into a named event with keys. A back end says only how an event travels.
class AnalyticsBackEnd : public Component, public IAnalyticsProvider {
    OSTREL_OBJECT(AnalyticsBackEnd, Component)
public:
    bool EnableDebug() const override { return enableDebug; }
    /// A back end's switch is set in its scene, not from outside.
    void SetEnableDebug(bool) override {}
    void GetBaseInfo() override;

#define REPORT(name, parameters, arguments) void name parameters override;
#include "startup/services/analytics/Reports.inc"

    void ReportData(const std::string& eventName, EventDesc eventDesc, bool addBaseInfo = true);

protected:
    virtual bool Drops(const std::string& /*eventName*/) const {
        return false;
    }
    virtual void Deliver(const std::string& eventName, const EventDesc& eventDesc) = 0;
    /// The name is empty for a type that is not known.
    virtual void DeliverTracked(const std::string& eventName, const std::string& parameter) = 0;
    virtual void DeliverLabelled(const std::string& eventName, const std::string& label) = 0;

    void TraceEvent(const std::string& eventName) const;

    bool enableDebug = false;

private:
    EventDesc mBaseInfoDic;
};

} // namespace ostrel
