/*
 * Gives the manager the dummy provider when it is created, and reports each rating request to
 * analytics, whatever the provider did with it.
 */
#include "startup/platform/ServiceProviderManager.h"

#include "engine/core/Reflect.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(DummyServiceProvider) {
    OSTREL_FIELDS(enableDebug);
}

OSTREL_REFLECT(ServiceProviderManager) {}

void ServiceProviderManager::OnCreate() {
    SetInstance(this);
    currentSP = DummyServiceProvider::Instance();
}

void ServiceProviderManager::RateGame() {
    currentSP->RateGame();
    OstrelAnalyticsManager::Instance()->Process(AnalyticsProcessType::AppRate, "1");
}

} // namespace ostrel
