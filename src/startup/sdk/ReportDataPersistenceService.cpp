/*
 * Appends reports to a file as pairs of lines and later reads the pairs back in order, handing
 * each to the subclass's report. Neither text may contain a line break, or the pairs would shift.
 */
#include "startup/sdk/ReportDataPersistenceService.h"

#include "engine/io/HeldFolder.h"
#include "startup/sdk/NativeBindings.h"

#include <fstream>

namespace ostrel {

void ReportDataPersistenceService::SaveReport(const std::string& eventName, const std::string& eventDescJson) const {
    const Path path = App().DataFolder() / fileName;
    // A folder that has gone or that another game's has replaced gets none of this copy's lines.
    if (App().HeldDataFolder().LookAtIt() != HeldFolder::Look::Held) {
        return;
    }
    std::error_code missing;
    // Checked before writing, so the last report may carry the file past the limit. For a file
    // that does not exist yet, file_size sets the error, and that lets the first report create it.
    if (std::filesystem::file_size(path, missing) < MaxFileSize || missing) {
        std::ofstream(path, std::ios::app) << eventName << '\n' << eventDescJson << '\n';
    }
}

void ReportDataPersistenceService::ReportIfNeed() const {
    const Path path = App().DataFolder() / fileName;
    std::ifstream file(path);
    if (!file) {
        return;
    }
    std::string eventName;
    std::string json;
    // A name without its JSON line ends the loop unsent.
    while (std::getline(file, eventName) && std::getline(file, json)) {
        report(eventName, json);
    }
    // Reaching the end does not set bad; a real read error does, and then the file is kept.
    if (!file.bad()) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
}

void EventReportDataPersistenceService::report(const std::string& eventName, const std::string& eventDescJson) const {
    libNativeVorlanSDK::ReportData(eventName, eventDescJson);
}

void SDKReportDataPersistenceService::report(const std::string& eventName, const std::string& eventDescJson) const {
    libNativeVorlanSDK::ReportSDK(eventName, eventDescJson);
}

} // namespace ostrel
