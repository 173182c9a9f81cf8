#include "engine/net/Device.h"

#include "engine/core/Application.h"
#include "engine/io/BackgroundFile.h"
#include "engine/io/Crypto.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace ostrel::Device {

namespace {

constexpr size_t idBytes = 16;

bool IsWellFormed(std::string_view id) {
    return id.size() == 2 * idBytes && id.find_first_not_of("0123456789abcdef") == id.npos;
}

std::string DrawId() {
    Random random(App().NextSeed());
    Bytes bytes(idBytes);
    for (uint8_t& byte : bytes) {
        byte = static_cast<uint8_t>(random.NextBits());
    }
    return ToHex(bytes);
}

/// Written as the preferences are, so that it lands only in the folder that this copy holds, and there again when
/// that is made again.
struct StoredId {
    StoredId() {
        Guarded(nullptr, [&] { id = Trim(ReadFile(App().DataFolder() / fileName).value_or("")); });
        if (IsWellFormed(id)) {
            file.SetOnDisk(id);
        } else {
            id = DrawId();
            file.Write(id);
        }
    }

    static constexpr std::string_view fileName = "device-id";
    BackgroundFile file{App().HeldDataFolder(), fileName};
    std::string id;
};

struct Simulation {
    bool offline = false;
};

} // namespace

void SimulateOffline(bool offline) {
    App().Get<Simulation>().offline = offline;
}

bool IsNetworkReachable() {
    if (App().Get<Simulation>().offline) {
        return false;
    }
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return true; // A sandbox may forbid the question; only an attempt can tell then.
    }
    bool anyUp = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        anyUp = anyUp || (each->ifa_flags & IFF_UP);
    }
    freeifaddrs(interfaces);
    return anyUp;
}

const std::string& Id() {
    return App().Get<StoredId>().id;
}

} // namespace ostrel::Device
