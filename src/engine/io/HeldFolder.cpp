#include "engine/io/HeldFolder.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/BackgroundFile.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrel {

HeldFolder::HeldFolder(Path location) : folder(std::move(location)) {
    const std::scoped_lock guard(lock);
    HoldPresent();
}

HeldFolder::~HeldFolder() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

bool HeldFolder::HoldPresent() {
    if (descriptor >= 0) {
        close(descriptor);
    }
    // Kept open, so that the system cannot give the folder's inode to another made after it went.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat present {};
    known = descriptor >= 0 && fstat(descriptor, &present) == 0;
    device = known ? present.st_dev : 0;
    inode = known ? present.st_ino : 0;
    return known;
}

HeldFolder::Look HeldFolder::LookAtIt() const {
    struct stat present {};
    if (stat(folder.c_str(), &present) != 0) {
        // One that cannot be looked at for the moment is not taken for gone.
        return errno == ENOENT || errno == ENOTDIR ? Look::Gone : Look::Held;
    }
    const std::scoped_lock guard(lock);
    // A folder that could not be made at the start is this copy's once it is there.
    const bool same = !known || (present.st_dev == device && present.st_ino == inode);
    return same ? Look::Held : Look::Replaced;
}

void HeldFolder::RequireHeld() const {
    switch (LookAtIt()) {
    case Look::Held:
        return;
    case Look::Gone:
        throw IoError(Format("The data folder {0} has gone", folder.string()), std::strerror(ENOENT));
    case Look::Replaced:
        throw FolderReplacedError(Format("{0} is not the folder that this copy of the game holds: another has taken "
                                         "its place, and is left alone",
                                         folder.string()));
    }
}

uint64_t HeldFolder::Generation() const {
    const std::scoped_lock guard(lock);
    return generation;
}

std::unique_ptr<OpenFolder> HeldFolder::Open() const {
    const std::scoped_lock guard(lock);
    // A folder that could not be opened at the start is this copy's once it is there.
    if (descriptor < 0) {
        return std::make_unique<OpenFolder>(folder);
    }
    return std::make_unique<OpenFolder>(descriptor, folder);
}

bool HeldFolder::MakeAgain() {
    BeforeMakeAgain(folder);
    const std::scoped_lock guard(lock);
    struct stat present {};
    if (stat(folder.c_str(), &present) == 0 || (errno != ENOENT && errno != ENOTDIR)) {
        // A folder that could not be made at the start is this copy's once it is there.
        if (!known) {
            HoldPresent();
        }
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw IoError(Format("Cannot create {0}: {1}", folder.string(), error.message()), error.message());
    }
    Log::Warning("The data folder {0} had gone, and is made again", folder.string());
    HoldPresent();
    ++generation;
    for (BackgroundFile* file : kept) {
        file->WriteAgain();
    }
    return true;
}

void HeldFolder::WriteLostFilesAgain() {
    const std::scoped_lock guard(lock);
    for (BackgroundFile* file : kept) {
        struct stat present {};
        if (stat(file->Location().c_str(), &present) != 0 && errno == ENOENT) {
            file->WriteAgain();
        }
    }
}

void HeldFolder::Keep(BackgroundFile& file) {
    const std::scoped_lock guard(lock);
    kept.push_back(&file);
}

void HeldFolder::Forget(BackgroundFile& file) {
    const std::scoped_lock guard(lock);
    std::erase(kept, &file);
}

} // namespace ostrel
