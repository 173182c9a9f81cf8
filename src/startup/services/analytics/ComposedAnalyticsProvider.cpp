#include "startup/services/analytics/ComposedAnalyticsProvider.h"

#include "engine/core/Log.h"

namespace ostrel {

void ComposedAnalyticsProvider::Init() {
    // TODO(step M): the two back ends.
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
