#pragma once

#include "startup/services/analytics/AnalyticsEvents.h"

namespace ostrel {

/// Something that takes the game's reports, which are listed in Reports.inc.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual bool EnableDebug() const = 0;
    virtual void SetEnableDebug(bool value) = 0;
    /// Gathers what a report says about the player.
    virtual void GetBaseInfo() = 0;

#define REPORT(name, parameters, arguments) virtual void name parameters = 0;
#include "startup/services/analytics/Reports.inc"
};

} // namespace ostrel
