#include "startup/services/statistics/OstrelStatisticManager.h"

#include "engine/net/Device.h"
#include "framework/utility/JsonExtension.h"
#include "framework/utility/XTEA.h"

namespace ostrel {

using namespace Statistic;

namespace {

constexpr std::string_view Success_Code = "0";
constexpr int successStatus = 200;
constexpr double timeoutSeconds = 30;

bool CanBePosted(EventType type) {
    return type >= EventType::BasicEvent && type <= EventType::PurchaseEvent;
}

} // namespace

OSTREL_REFLECT(OstrelStatisticManager) {
    OSTREL_FIELDS(enableStatistic, apiUrl, GameId, XTEAKey, duration, storeDataAmount);
}

void OstrelStatisticManager::OnCreate() {
    SetInstance(this);
    if (enableStatistic) {
        Load();
    }
}

void OstrelStatisticManager::Load() {
    const bool loaded = Guarded(this, [&] {
        const OptionalString contents = ReadFile(DataTempPath());
        if (!contents) {
            throw IoError("There is no such file");
        }
        localStatisticData = JsonExtension::FromJson<LocalStatisticData>(XTEA::Decrypt(AsBytes(*contents), XTEAKey));
    });
    if (!loaded) {
        Log::Error("File {0} corrupted", DataTempPath().string());
    }
}

void OstrelStatisticManager::Save() const {
    Guarded(this, [&] {
        WriteFileAtomically(DataTempPath(), AsText(XTEA::Encrypt(JsonExtension::ToJson(localStatisticData), XTEAKey)));
    });
}

template <class Param>
void OstrelStatisticManager::Record(EventType type, Param event) {
    if (!enableStatistic) {
        return;
    }
    event.GameId = GameId;
    event.DeviceId = Device::Id();
    localStatisticData.EventDatas[type].Set(++localStatisticData.EventId, JsonExtension::ToJson(event));
    Save();
    TrySend(false);
}

void OstrelStatisticManager::SendBasicEvent(const BaseEventParam& event) {
    Record(EventType::BasicEvent, event);
}

void OstrelStatisticManager::SendUserEvent(const UserEventParam& event) {
    Record(EventType::UserEvent, event);
}

void OstrelStatisticManager::SendAdEvent(const AdEventParam& event) {
    Record(EventType::AdEvent, event);
}

void OstrelStatisticManager::SendPurchaseEvent(const PurchaseEventParam& event) {
    Record(EventType::PurchaseEvent, event);
}

void OstrelStatisticManager::OnUpdate() {
    if (!enableStatistic) {
        return;
    }
    timer += App().Time().Delta();
    if (timer >= duration) {
        TrySend(true);
        timer = 0;
    }
    if (request && request->IsDone()) {
        FinishEvent(request->Status() == successStatus && request->Body() == Success_Code);
    }
    if (!currentSendEvent && !pendingEvents.IsEmpty()) {
        TrySend(true);
    }
}

void OstrelStatisticManager::TrySend(bool forced) {
    const bool wanted = forced || localStatisticData.EventDatas.Count() > storeDataAmount;
    // Filling the queue during a post would queue that event a second time.
    if (!wanted || currentSendEvent || !Device::IsNetworkReachable()) {
        return;
    }
    if (pendingEvents.IsEmpty()) {
        QueueStoredEvents();
    }
    if (!pendingEvents.IsEmpty()) {
        currentSendEvent = pendingEvents.TakeFirst();
        request = HttpRequest::Post(Format("{0}{1}/", apiUrl, currentSendEvent->eventType), currentSendEvent->Data,
                                    {{{"Content-Type", "application/json"}}, timeoutSeconds});
    }
}

void OstrelStatisticManager::QueueStoredEvents() {
    for (const auto& [type, events] : localStatisticData.EventDatas) {
        if (CanBePosted(type)) {
            for (const auto& [number, json] : events) {
                pendingEvents.Add({type, number, json});
            }
        }
    }
}

void OstrelStatisticManager::FinishEvent(bool delivered) {
    if (delivered) {
        localStatisticData.EventDatas.At(currentSendEvent->eventType).Remove(currentSendEvent->eventId);
    }
    Save();
    currentSendEvent.reset();
    request = nullptr;
}

} // namespace ostrel
