#pragma once

#include "engine/core/Event.h"
#include "engine/core/Reflect.h"

namespace ostrel {

/// A kind of notification that the player can switch off by itself.
struct NotificationChannel {
    static constexpr int DefaultImportance = 3;

    std::string id{};
    std::string name{};
    std::string description{};
    int importance = DefaultImportance;
    bool popsUp = false;
    bool showsBadge = false;
    bool showsLights = false;
    bool vibrates = false;
    bool highPriority = false;
    bool publicOnLockScreen = false;
    List<int> vibrationPattern{};
};

struct Notification {
    /// With 0 the centre gives it one; any other takes the place of the notification that has it.
    int id = 0;
    std::string channel{};
    std::string title{};
    std::string text{};
    /// Local, unless it is marked as UTC.
    DateTime fireTime{};
    std::string intentData{};

    OSTREL_STRUCT(id, channel, title, text, fireTime, intentData)
};

/// The platform's service that shows notifications when they fall due.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Gives its ID.
    virtual int Send(Notification notification) = 0;
    virtual bool IsScheduled(int id) const = 0;
    virtual void Cancel(int id) = 0;
    /// Scheduled or shown.
    virtual void CancelAll() = 0;
    /// The one that the player opened the game with.
    virtual std::optional<Notification> OpenedThrough() const = 0;

    /// One has fallen due while the game runs.
    Event<const Notification&> Received;
};

} // namespace ostrel
