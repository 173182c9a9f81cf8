/*
 * Sets the interface through which events reach a tracker, and gives one implementation that
 * records them in memory. Identify and Track are independent there: an event does not carry the
 * user, and may be recorded before one is known.
 */
#pragma once

#include "engine/core/Application.h"
#include "startup/services/analytics/AnalyticsEvents.h"

namespace ostrel {

/// The client of the second analytics service.
class ITrackerClient {
public:
    virtual ~ITrackerClient() = default;

    virtual void Identify(const std::string& userId) = 0;
    virtual void Track(const std::string& eventName, const EventDesc& properties) = 0;
};

/// Contacts nothing, and keeps the latest events in memory.
class LocalTrackerClient final : public Object, public Service<LocalTrackerClient>, public ITrackerClient {
public:
    struct TrackedEvent {
        std::string name;
        EventDesc properties;
    };

    static constexpr int Capacity = 256;

    void Identify(const std::string& userId) override { user = userId; }
    void Track(const std::string& eventName, const EventDesc& properties) override {
        // The list is held at Capacity: with 256 events stored, the 257th pushes out the first.
        if (events.Count() == Capacity) {
            events.RemoveAt(0);
        }
        events.Add({eventName, properties});
    }

    const std::string& User() const { return user; }
    /// The oldest first.
    const List<TrackedEvent>& Events() const { return events; }

private:
    std::string user;
    List<TrackedEvent> events;
};

} // namespace ostrel
