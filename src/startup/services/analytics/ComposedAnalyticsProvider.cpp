/*
 * Passes each report on to a list of providers. Init fills the list, and until it has run the list
 * is empty and a report goes nowhere. The REPORT macro writes one forwarding method for each entry
 * of Reports.inc, which skips a provider that is gone and guards each call by itself.
 */
#include "startup/services/analytics/ComposedAnalyticsProvider.h"

#include "startup/services/analytics/TrackerAnalyticsProvider.h"
#include "startup/services/analytics/ZemqaAnalyticsProvider.h"

namespace ostrel {

void ComposedAnalyticsProvider::Init() {
    // The list is replaced, not extended, so a second Init doubles no report. Its order is the
    // order of delivery.
    providers = {ZemqaAnalyticsProvider::Instance(), TrackerAnalyticsProvider::Instance()};
    for (const Weak<IAnalyticsProvider>& provider : providers) {
        provider->SetEnableDebug(enableDebug);
    }
}

// A report must never cost the game the action that it is about.
#define REPORT(name, parameters, arguments)                                                                            \
    void ComposedAnalyticsProvider::name parameters {                                                                  \
        for (const Weak<IAnalyticsProvider>& provider : providers) {                                                   \
            if (provider) {                                                                                            \
                Guarded(provider.GetObject(), [&] { provider->name arguments; });                                      \
            }                                                                                                          \
        }                                                                                                              \
    }
#include "startup/services/analytics/Reports.inc"

} // namespace ostrel
