#pragma once

#include "engine/core/Application.h"
#include "engine/io/BackgroundFile.h"
#include "startup/services/notifications/INotificationCenter.h"

namespace ostrel {

/// The desktop's notification centre. It keeps its schedule in the data folder, and delivers to the running game only.
class LocalNotificationCenter final : public Object,
                                      public Service<LocalNotificationCenter>,
                                      public INotificationCenter {
public:
    LocalNotificationCenter();
    ~LocalNotificationCenter() override { SaveIfChanged(); }

    void RegisterChannel(const NotificationChannel& channel) override { channels.Set(channel.id, channel); }
    int Send(Notification notification) override;
    bool IsScheduled(int id) const override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::optional<Notification> OpenedThrough() const override { return opened; }

    /// Their times are in UTC.
    const List<Notification>& Scheduled() const { return schedule.pending; }
    const List<Notification>& Shown() const { return shown; }
    const Dictionary<std::string, NotificationChannel>& Channels() const { return channels; }
    /// What a tap on a shown notification does.
    void Open(int id);

private:
    struct Schedule {
        int lastID = 0;
        List<Notification> pending;
        OSTREL_STRUCT(lastID, pending)
    };

    void OnFrame();
    void SaveIfChanged();

    const std::filesystem::path path = App().DataFolder() / "Notifications.json";
    /// Written on a thread of its own, so that no frame waits for the disk.
    BackgroundFile file{App().HeldDataFolder(), "Notifications.json"};
    Schedule schedule;
    bool changed = false;
    Dictionary<std::string, NotificationChannel> channels;
    List<Notification> shown;
    std::optional<Notification> opened;
};

} // namespace ostrel
