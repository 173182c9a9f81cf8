#pragma once

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Routine.h"

namespace ostrel {

/// Opens a set of resource bundles, in a folder or on a web server, by reading its manifest.
class BundleManager : public Service<BundleManager> {
public:
    struct Manifest {
        List<std::string> bundles;
        OSTREL_STRUCT(bundles)
    };

    OSTREL_NESTED_ENUM(LogMode, All, JustErrors);

    /// Where the game's own bundles are, ending in a slash.
    static std::string LocalAddress();

    /// A folder or a web address, ending in a slash.
    void SetSourceAddress(std::string address) { sourceAddress = std::move(address); }
    void SetDevelopmentServer() { sourceAddress = "http://localhost:8000/"; }
    const std::string& SourceAddress() const { return sourceAddress; }

    /// A failure is logged, and leaves it without a manifest.
    Routine Initialize();
    void Reset() { manifest.reset(); }
    bool HasManifest() const { return manifest.has_value(); }

    LogMode logMode = LogMode::All;

private:
    void ReadManifest(const std::string& json);

    std::string sourceAddress;
    std::optional<Manifest> manifest;
};

} // namespace ostrel
