#include "engine/io/Files.h"

#include "engine/core/Errors.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace ostrel {

namespace {

std::atomic<DiskFaults*> diskFaults = nullptr;

void Check(bool succeeded, std::string_view action, const Path& path) {
    if (!succeeded) {
        const std::string reason = std::generic_category().message(errno);
        throw IoError("Cannot " + std::string(action) + ' ' + path.string() + ": " + reason, reason);
    }
}

void Rename(const Path& from, const Path& to) {
    if (DiskFaults* faults = diskFaults) {
        faults->BeforeRename(from, to);
    }
    Check(rename(from.c_str(), to.c_str()) == 0, "replace", to);
}

class Descriptor {
public:
    Descriptor(const Path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    int Number() const { return number; }
    bool IsOpen() const { return number >= 0; }
    bool Close() { return !IsOpen() || close(std::exchange(number, -1)) == 0; }

private:
    int number;
};

std::atomic<std::chrono::milliseconds::rep>& FlushDelay() {
    static std::atomic<std::chrono::milliseconds::rep> delay = [] {
        const char* given = std::getenv("OSTREL_FLUSH_DELAY_MS");
        return given ? std::atoll(given) : 0;
    }();
    return delay;
}

thread_local double diskWaitSeconds = 0;

int Flush(int descriptor) {
    if (const auto delay = FlushDelay().load(); delay > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    }
    return fsync(descriptor);
}

void WriteAndFlush(const Path& path, std::string_view contents) {
    const DiskWait wait;
    if (DiskFaults* faults = diskFaults) {
        faults->BeforeWrite(path);
    }
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    Check(file.IsOpen(), "create", path);
    while (!contents.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.Number(), contents.data(), contents.size()));
        Check(written >= 0, "write", path);
        contents.remove_prefix(written);
    }
    Check(Flush(file.Number()) == 0 && file.Close(), "flush", path);
}

} // namespace

std::optional<std::string> ReadFile(const Path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    Check(file.IsOpen(), "open", path);

    std::string contents;
    char buffer[1 << 16];
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), buffer, sizeof(buffer)))) {
        Check(count > 0, "read", path);
        contents.append(buffer, count);
    }
    return contents;
}

std::optional<std::string> ReadFilePart(const Path& path, uint64_t offset, size_t size) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    Check(file.IsOpen(), "open", path);

    std::string contents(size, '\0');
    size_t filled = 0;
    while (filled < size) {
        const ssize_t count = TEMP_FAILURE_RETRY(
            pread(file.Number(), contents.data() + filled, size - filled, static_cast<off_t>(offset + filled)));
        Check(count >= 0, "read", path);
        if (count == 0) {
            break;
        }
        filled += count;
    }
    contents.resize(filled);
    return contents;
}

StagedFile::StagedFile(Path target, std::string_view contents)
    : path(std::move(target)), temporary(path.string() + ".tmp") {
    try {
        WriteAndFlush(temporary, contents);
    } catch (const IoError&) {
        unlink(temporary.c_str());
        throw;
    }
}

StagedFile::~StagedFile() {
    if (!temporary.empty()) {
        unlink(temporary.c_str());
    }
}

void StagedFile::Commit() {
    CommitUnflushed();
    FlushFolder(path.has_parent_path() ? path.parent_path() : ".");
}

void StagedFile::CommitUnflushed() {
    const DiskWait wait;
    Rename(temporary, path);
    temporary.clear();
}

void FlushFolder(const Path& path) {
    const DiskWait wait;
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    Check(folder.IsOpen() && (Flush(folder.Number()) == 0 || errno == EINVAL), "flush the folder", path);
}

DiskFaultScope::DiskFaultScope(DiskFaults& faults) : previous(diskFaults.exchange(&faults)) {}

DiskFaultScope::~DiskFaultScope() {
    diskFaults = previous;
}

void WriteFileAtomically(const Path& path, std::string_view contents) {
    StagedFile(path, contents).Commit();
}

double DiskWaitSeconds() {
    return diskWaitSeconds;
}

DiskWait::DiskWait() : start(std::chrono::steady_clock::now()) {}

DiskWait::~DiskWait() {
    diskWaitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SetFlushDelay(std::chrono::milliseconds delay) {
    FlushDelay() = delay.count();
}

FolderLock::FolderLock(const Path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw IoError("Another copy of the game is using " + folder.string());
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ostrel-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw IoError("Cannot create " + pattern);
    }
    location = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    remove_all(location, ignored);
}

} // namespace ostrel
