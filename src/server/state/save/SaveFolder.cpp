#include "server/state/save/SaveFolder.h"

#include "server/state/save/SaveHelper.h"

namespace ostrel {

namespace fs = std::filesystem;

SaveFolder::SaveFolder(Path folder, AesCipher cipher) : folder(folder), cipher(std::move(cipher)), claim(folder) {}

Path SaveFolder::BackupPath(const Path& path) {
    return path.parent_path() / ("_" + path.filename().string());
}

bool SaveFolder::Exists(const Path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

void SaveFolder::Write(const Path& path, std::string_view json, Backup backup) {
    const std::string contents = SaveHelper::Seal(json, cipher);
    const Path backupPath = BackupPath(path);

    const std::scoped_lock guard(lock);
    if (untouchable.Contains(path.native())) {
        throw IoError(Format("{0} belongs to an earlier save, and is not overwritten", path.string()));
    }
    StagedFile staged(path, contents);
    if (!untouchable.Contains(backupPath.native())) {
        if (const OptionalString kept = backup == Backup::SameContents ? contents : ReadIfSound(path)) {
            WriteFileAtomically(backupPath, *kept);
        }
    }
    staged.Commit();
    rejected.Remove(path.native());
}

std::optional<std::string> SaveFolder::ReadIfSound(const Path& path) const {
    OptionalString contents;
    if (!rejected.Contains(path.native())) {
        Guarded(nullptr, [&] { contents = ReadFile(path); });
    }
    return contents && SaveHelper::IsIntact(*contents, cipher) ? contents : std::nullopt;
}

void SaveFolder::Reject(const Path& path) {
    const std::scoped_lock guard(lock);
    rejected.Add(path.native());
}

void SaveFolder::SetAside(const List<Path>& paths) {
    const std::scoped_lock guard(lock);
    List<Path> files;
    for (const Path& path : paths) {
        files.AddRange(List<Path>{path, BackupPath(path)}.Where(Exists));
    }
    if (files.IsEmpty()) {
        return;
    }

    const Path subfolder = MakeSubfolder();
    if (!subfolder.empty()) {
        Log::Error("The save cannot be used. Its files are kept in {0}", subfolder.string());
    }
    for (const Path& file : files) {
        std::error_code error;
        if (!subfolder.empty()) {
            fs::rename(file, subfolder / file.filename(), error);
        }
        if (subfolder.empty() || error) {
            untouchable.Add(file.native());
            Log::Error("{0} cannot be used or moved, and is left as it is", file.string());
        }
    }
}

Path SaveFolder::MakeSubfolder() const {
    for (int number = 1;; ++number) {
        const Path subfolder = folder / Format("UnusableSave{0}", number);
        std::error_code error;
        if (fs::create_directory(subfolder, error)) {
            return subfolder;
        }
        if (error && error != std::errc::file_exists) {
            return {};
        }
    }
}

} // namespace ostrel
