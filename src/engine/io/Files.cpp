/*
 * Reads files whole or in part, and replaces them without a moment at which the target is half
 * written. `StagedFile` flushes the new bytes under a temporary name and renames them over the
 * target; flushing the folder afterwards makes the rename last. `OpenFolder` does these steps
 * relative to an open descriptor instead of a path. Writes and renames first ask the `DiskFaults`
 * in place and, like folder flushes, add their time to the thread's count of disk waits.
 */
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

// Must directly follow the system call that it judges, since it takes the reason from errno.
void Check(bool succeeded, std::string_view action, const Path& path) {
    if (!succeeded) {
        const std::string reason = std::generic_category().message(errno);
        throw IoError("Cannot " + std::string(action) + ' ' + path.string() + ": " + reason, reason);
    }
}

// Owns a descriptor and closes it once. `Close` sets the number to -1 before closing, so the
// destructor cannot close a number that the system has since given to another file.
class Descriptor {
public:
    Descriptor(const Path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    int Number() const { return number; }
    bool IsOpen() const { return number >= 0; }
    bool Close() { return !IsOpen() || close(std::exchange(number, -1)) == 0; }

private:
    int number;
};

// The environment is read once, at the first use. `SetFlushDelay` also comes through here, so its
// value replaces the one from the environment and is not overwritten later.
std::atomic<std::chrono::milliseconds::rep>& FlushDelay() {
    static std::atomic<std::chrono::milliseconds::rep> delay = [] {
        const char* given = std::getenv("OSTREL_FLUSH_DELAY_MS");
        return given ? std::atoll(given) : 0;
    }();
    return delay;
}

thread_local double diskWaitSeconds = 0;

// The sleep comes before fsync, so that errno is still fsync's when the caller looks at it.
int FlushDescriptor(int descriptor) {
    if (const auto delay = FlushDelay().load(); delay > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    }
    return fsync(descriptor);
}

std::string ReadAll(const Descriptor& file, const Path& path) {
    std::string contents;
    char buffer[1 << 16];
    // The loop ends at 0, the end of the file. A failure is -1, which enters the loop and throws
    // at the check.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), buffer, sizeof(buffer)))) {
        Check(count > 0, "read", path);
        contents.append(buffer, count);
    }
    return contents;
}

} // namespace

std::optional<std::string> ReadFile(const Path& path) {
    const Descriptor file(path, O_RDONLY);
    // ENOTDIR means that a parent in the path is a plain file, so there is no such file either.
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    Check(file.IsOpen(), "open", path);
    return ReadAll(file, path);
}

std::optional<std::string> ReadFilePart(const Path& path, uint64_t offset, size_t size) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    Check(file.IsOpen(), "open", path);

    std::string contents(size, '\0');
    size_t filled = 0;
    // A read may give less than was asked for, so it goes on until the file ends. With 10 bytes in
    // the file, offset 6 and size 8, the first read gives 4, the next 0, and the result is cut to
    // 4. An offset past the end gives an empty text, not none.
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

OpenFolder::OpenFolder(const Path& location)
    : descriptor(open(location.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), location(location) {
    Check(descriptor >= 0, "open the folder", location);
}

// Duplicates the descriptor, so the destructor closes its own copy and the caller's stays open.
OpenFolder::OpenFolder(int held, Path location)
    : descriptor(fcntl(held, F_DUPFD_CLOEXEC, 0)), location(std::move(location)) {
    Check(descriptor >= 0, "open the folder", this->location);
}

OpenFolder::~OpenFolder() {
    close(descriptor);
}

std::optional<std::string> OpenFolder::Read(const Path& name) const {
    const Descriptor file(openat(descriptor, name.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    Check(file.IsOpen(), "open", PathOf(name));
    return ReadAll(file, PathOf(name));
}

bool OpenFolder::Exists(const Path& name) const {
    struct stat present {};
    // Links are not followed, so one that points nowhere still counts as present.
    return fstatat(descriptor, name.c_str(), &present, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

bool OpenFolder::HoldsFolder(const Path& name) const {
    struct stat present {};
    return fstatat(descriptor, name.c_str(), &present, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(present.st_mode);
}

void OpenFolder::WriteAndFlush(const Path& name, std::string_view contents) const {
    const DiskWait wait;
    // Asked before the file is opened, since opening it already empties it.
    if (DiskFaults* faults = diskFaults) {
        faults->BeforeWrite(PathOf(name));
    }
    Descriptor file(openat(descriptor, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    Check(file.IsOpen(), "create", PathOf(name));
    // The system may take only part of the bytes; the rest goes in the next round.
    while (!contents.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.Number(), contents.data(), contents.size()));
        Check(written >= 0, "write", PathOf(name));
        contents.remove_prefix(written);
    }
    // Some file systems report a failed write only at close, so closing is checked as well.
    Check(FlushDescriptor(file.Number()) == 0 && file.Close(), "flush", PathOf(name));
}

void OpenFolder::Rename(const Path& from, const Path& to) const {
    const DiskWait wait;
    if (DiskFaults* faults = diskFaults) {
        faults->BeforeRename(PathOf(from), PathOf(to));
    }
    Check(renameat(descriptor, from.c_str(), descriptor, to.c_str()) == 0, "replace", PathOf(to));
}

void OpenFolder::Remove(const Path& name) const {
    unlinkat(descriptor, name.c_str(), 0);
}

void OpenFolder::Flush() const {
    const DiskWait wait;
    // Some file systems cannot flush a folder and say EINVAL; that is accepted.
    Check(FlushDescriptor(descriptor) == 0 || errno == EINVAL, "flush the folder", location);
}

// `temporary` is built from `name`, not from `target`, which has been moved from by then. The
// destructor does not run when a constructor throws, so a partly written file is removed here.
StagedFile::StagedFile(const OpenFolder& folder, Path target, std::string_view contents)
    : folder(folder), name(std::move(target)), temporary(name.string() + ".tmp") {
    try {
        folder.WriteAndFlush(temporary, contents);
    } catch (const IoError&) {
        folder.Remove(temporary);
        throw;
    }
}

StagedFile::~StagedFile() {
    // Empty once the file has been renamed or kept, and then there is nothing to remove.
    if (!temporary.empty()) {
        folder.Remove(temporary);
    }
}

void StagedFile::Commit() {
    CommitUnflushed();
    folder.Flush();
}

void StagedFile::CommitUnflushed() {
    folder.Rename(temporary, name);
    // Cleared only after the rename has succeeded; if that throws, the destructor still removes
    // the temporary file.
    temporary.clear();
}

void BeforeMakeAgain(const Path& folder) {
    if (DiskFaults* faults = diskFaults) {
        faults->BeforeMakeAgain(folder);
    }
}

void FlushFolder(const Path& path) {
    OpenFolder(path).Flush();
}

// Remembers the faults that it displaces, so scopes that nest must end in reverse order.
DiskFaultScope::DiskFaultScope(DiskFaults& faults) : previous(diskFaults.exchange(&faults)) {}

DiskFaultScope::~DiskFaultScope() {
    diskFaults = previous;
}

void WriteFileAtomically(const OpenFolder& folder, const Path& name, std::string_view contents) {
    StagedFile(folder, name, contents).Commit();
}

void WriteFileAtomically(const Path& path, std::string_view contents) {
    // A bare name such as "a.json" has no parent and belongs to the current folder.
    const OpenFolder folder(path.has_parent_path() ? path.parent_path() : Path("."));
    WriteFileAtomically(folder, path.filename(), contents);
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
    // Does not wait for the lock. Closing the descriptor releases it, and on a refusal that must
    // happen here, because the destructor will not run.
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
    // Fills in the X's of the pattern in place, so the location is taken from it afterwards.
    if (!mkdtemp(pattern.data())) {
        throw IoError("Cannot create " + pattern);
    }
    location = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The form with an error code is used because a destructor must not throw.
    remove_all(location, ignored);
}

} // namespace ostrel
