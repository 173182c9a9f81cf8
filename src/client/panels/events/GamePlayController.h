#pragma once

#include "client/panels/IItemDetail.h"
#include "client/panels/PanelViewModel.h"

namespace ostrel {

OSTREL_ENUM(ScenePendingEvent, None);

/// An event of the scene, known by its type and its ID.
struct PendingEventArgs {
    bool operator==(const PendingEventArgs& other) const {
        return eventType == other.eventType && eventID == other.eventID;
    }
    size_t Hash() const { return HashOf(eventID) ^ static_cast<size_t>(eventType); }

    ScenePendingEvent eventType = ScenePendingEvent::None;
    std::string eventID;
    /// The highest plays first.
    int order = 0;
};

class IPendingEventReceiver {
public:
    virtual ~IPendingEventReceiver() = default;

    /// Plays its part and then calls `completed`. `first` marks the receiver that opens a run of events.
    virtual void OnReceiveEvent(Action completed, bool play, bool first) = 0;
    virtual void CancelEvent() = 0;
};

/// Plays queued events one receiver at a time, and holds the pointer and the tutorial meanwhile.
/// The game scene does not register one, so `Instance()` is null there: read that as "nothing is playing".
class GamePlayController final : public PanelViewModel<GamePlayController>, public IItemDetail {
    OSTREL_OBJECT(GamePlayController, BindableObject)
public:
    using Receivers = List<Weak<IPendingEventReceiver>>;

    void Release() override;

    void RegisterPendingEventReceiver(const PendingEventArgs& pendingEvent, Weak<IPendingEventReceiver> eventReceiver);
    void UnregisterPendingEventReceiver(const PendingEventArgs& pendingEvent,
                                        const Weak<IPendingEventReceiver>& eventReceiver);
    /// Null when it has none.
    const Receivers* TryGetReceiver(const PendingEventArgs& args) const { return pendingEventDictionary.Find(args); }

    const List<PendingEventArgs>& ScenePendingEvents() const { return scenePendingEvents; }
    /// Queues the event, unless it is queued already.
    void NotifyPendingSceneEvent(const PendingEventArgs& pendingEvent, bool topMost);
    /// Starts to play. When the first event has no receivers, the whole queue is dropped.
    void TriggerPendingSceneEvent();
    bool ContainsPendingEvent(ScenePendingEvent eventType) const;
    bool ContainsPendingEvent(const PendingEventArgs& args) const { return scenePendingEvents.Contains(args); }
    bool IsDoingEvent() const { return currentReceiver != nullptr; }
    void CancelCurrentAction();
    void ClearPendingAction() { scenePendingEvents.Clear(); }

    void RegisterBatcher(Weak<Component> batcher);
    void UnregisterBatcher(const Weak<Component>& batcher) { batchers.Remove(batcher); }

    std::string ItemName() const override { return itemDetail ? itemDetail->ItemName() : ""; }
    std::string IconName() const override { return itemDetail ? itemDetail->IconName() : ""; }
    std::string Description() const override { return itemDetail ? itemDetail->Description() : ""; }
    ostrel::ItemType ItemType() const override { return itemDetail ? itemDetail->ItemType() : ItemType::None; }
    bool IsNormal() const override { return false; }
    std::string SkinName() const override { return {}; }
    void ExitDetail() override;

    /// With true when playing starts, and with false when all is done.
    Callback<void(bool)> OnProcessEvent;
    Weak<IItemDetail> itemDetail;

private:
    void TakeEvent();
    void PlayNext(bool first);
    void OnReceiverDone() { PlayNext(false); }
    void Finish();

    Dictionary<PendingEventArgs, Receivers> pendingEventDictionary;
    List<PendingEventArgs> scenePendingEvents;
    Receivers pendingEventReceivers;
    std::optional<PendingEventArgs> currentEvent;
    Weak<IPendingEventReceiver> currentReceiver;
    List<Weak<Component>> batchers;
};

} // namespace ostrel
