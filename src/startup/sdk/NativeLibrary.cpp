/*
 * Fills the table of entry points from LocalVorlanSDK on construction, and throws an error naming
 * the library when a lookup finds nothing.
 */
#include "startup/sdk/NativeLibrary.h"

#include "startup/sdk/LocalVorlanSDK.h"

namespace ostrel {

NativeLibrary::NativeLibrary() {
    LocalVorlanSDK::ExportTo(*this);
}

const std::any& NativeLibrary::EntryPoint(std::string_view name) const {
    const std::any* found = entryPoints.Find(name);
    if (!found) {
        throw InvalidOperationError(Format("{0} has no entry point {1}", VORLANSDK_DLL_NAME, name));
    }
    return *found;
}

} // namespace ostrel
