#pragma once

#include "engine/io/Files.h"

namespace ostrel {

/// Keeps reports in a file of the data folder until the publisher's SDK has started: a line for the name and a line
/// for the JSON of each. Errors of the file system are passed over.
class ReportDataPersistenceService {
public:
    virtual ~ReportDataPersistenceService() = default;

    /// A file that has reached this size takes no more.
    static constexpr uintmax_t MaxFileSize = 1 << 20;

    void SaveReport(const std::string& eventName, const std::string& eventDescJson) const;
    /// Sends what the file holds, and deletes it.
    void ReportIfNeed() const;
    /// Straight to the SDK.
    virtual void report(const std::string& eventName, const std::string& eventDescJson) const = 0;

protected:
    explicit ReportDataPersistenceService(std::string_view fileName) : fileName(fileName) {}

private:
    std::string_view fileName;
};

class EventReportDataPersistenceService final : public ReportDataPersistenceService {
public:
    EventReportDataPersistenceService() : ReportDataPersistenceService("EventSaved.dat") {}
    void report(const std::string& eventName, const std::string& eventDescJson) const override;
};

class SDKReportDataPersistenceService final : public ReportDataPersistenceService {
public:
    SDKReportDataPersistenceService() : ReportDataPersistenceService("SDKEventSaved.dat") {}
    void report(const std::string& eventName, const std::string& eventDescJson) const override;
};

} // namespace ostrel
