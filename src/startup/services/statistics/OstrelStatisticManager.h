#pragma once

#include "engine/io/Files.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/SceneSingleton.h"
#include "startup/services/statistics/StatisticEvents.h"

namespace ostrel {

/// Our own statistics: events wait in an enciphered file, and are posted one at a time to a collector.
/// It does nothing unless it is switched on in its scene.
class OstrelStatisticManager final : public Component, public SceneSingleton<OstrelStatisticManager> {
    OSTREL_OBJECT(OstrelStatisticManager, Component)
public:
    void SendBasicEvent(const Statistic::BaseEventParam& event);
    void SendUserEvent(const Statistic::UserEventParam& event);
    void SendAdEvent(const Statistic::AdEventParam& event);
    void SendPurchaseEvent(const Statistic::PurchaseEventParam& event);

    static Path DataTempPath() { return App().DataFolder() / "Event.bin"; }
    const Statistic::LocalStatisticData& Undelivered() const { return localStatisticData; }
    bool IsSending() const { return currentSendEvent || !pendingEvents.IsEmpty(); }

private:
    struct PendingEvent {
        Statistic::EventType eventType;
        int64_t eventId;
        std::string Data;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void Load();
    void Save() const;
    template <class Param>
    void Record(Statistic::EventType type, Param event);
    void TrySend(bool forced);
    void QueueStoredEvents();
    void FinishEvent(bool delivered);

    bool enableStatistic = false;
    /// The type's name and a slash are put after it.
    std::string apiUrl;
    std::string GameId = "1529";
    std::string XTEAKey;
    /// Seconds between two sendings.
    float duration = 120;
    /// With events of more types than this, a new one is sent without waiting for the timer.
    int storeDataAmount = 10;

    float timer = 0;
    Statistic::LocalStatisticData localStatisticData;
    List<PendingEvent> pendingEvents;
    std::optional<PendingEvent> currentSendEvent;
    Ref<HttpRequest> request;
};

} // namespace ostrel
