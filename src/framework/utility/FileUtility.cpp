/*
 * Creates the folders for an output file and lists the files of a folder tree, turning error codes
 * into an `IoError` that names the folder.
 */
#include "framework/utility/FileUtility.h"

namespace ostrel::FileUtility {

namespace {

void Check(const std::error_code& error, const Path& folder) {
    if (error) {
        throw IoError(folder.string() + ": " + error.message());
    }
}

} // namespace

void PrepareOutputPath(const Path& path) {
    // A bare name such as `a.json` has no parent path, and there is nothing to create.
    if (path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        Check(error, path.parent_path());
    }
}

void GetFileListFromDirectory(const Path& targetDirectory, List<Path>& fileList) {
    std::error_code error;
    // Held back until this folder's own files are listed, which keeps the promised order.
    List<Path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(targetDirectory, error)) {
        if (entry.is_directory()) {
            folders.Add(entry.path());
        } else if (!fileList.Contains(entry.path())) {
            fileList.Add(entry.path());
        }
    }
    // A folder that cannot be opened gives an iterator already at its end, so the loop does
    // nothing and the failure shows only here.
    Check(error, targetDirectory);
    for (const Path& folder : folders) {
        GetFileListFromDirectory(folder, fileList);
    }
}

} // namespace ostrel::FileUtility
