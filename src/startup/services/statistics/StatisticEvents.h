#pragma once

#include "engine/core/Reflect.h"

/// The records of our own statistics, as the collector takes them.
namespace ostrel::Statistic {

OSTREL_ENUM(EventType, Custom, BasicEvent, UserEvent, AdEvent, PurchaseEvent);
OSTREL_ENUM(DeviceType, None, Android, IOS);
OSTREL_ENUM(Network, None, G2, G3, G4, WIFI);

/// What the manager fills in.
struct BasicEventParam {
    std::string GameId;
    std::string DeviceId;
};

struct BaseEventParam : BasicEventParam {
    Statistic::DeviceType DeviceType{};
    std::string Version;
    std::string Channel;
    std::string PackageName;
    std::string ChildChannel;
    int16_t MMC = 0;
    int16_t MNC = 0;
    std::string LanguageSetting;
    std::string Brand;
    std::string Model;
    std::string CountrySetting;
    std::string OSVersion;
    DateTime InstallTime;

    OSTREL_STRUCT(GameId, DeviceId, DeviceType, Version, Channel, PackageName, ChildChannel, MMC, MNC, LanguageSetting,
                  Brand, Model, CountrySetting, OSVersion, InstallTime)
};

struct UserEventParam : BasicEventParam {
    std::string UserId;
    uint32_t UpTime = 0;
    Statistic::Network Network{};

    OSTREL_STRUCT(GameId, DeviceId, UserId, UpTime, Network)
};

struct AdEventParam : UserEventParam {
    std::string Scene;
    int16_t Result = 0;
    int16_t AdType = 0;

    OSTREL_STRUCT(GameId, DeviceId, UserId, UpTime, Network, Scene, Result, AdType)
};

struct PurchaseEventParam : UserEventParam {
    std::string ItemName;
    int16_t Action = 0;
    bool FirstTime = false;
    int PlayerLevel = 0;

    OSTREL_STRUCT(GameId, DeviceId, UserId, UpTime, Network, ItemName, Action, FirstTime, PlayerLevel)
};

/// The events that have not been delivered, each as JSON under its type and number.
struct LocalStatisticData {
    /// The last number given out.
    int64_t EventId = 0;
    Dictionary<EventType, Dictionary<int64_t, std::string>> EventDatas;

    OSTREL_STRUCT(EventId, EventDatas)
};

} // namespace ostrel::Statistic
