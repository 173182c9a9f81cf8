#include "server/state/save/SaveFolder.h"

#include "engine/core/Strings.h"
#include "server/state/save/SaveHelper.h"

#include <cstring>

namespace ostrel {

namespace fs = std::filesystem;

namespace {

/// Lists, while the renames of a pass are under way, each staged file with the code that its contents end in.
constexpr std::string_view passFileName = ".pass";

std::string CodeOf(std::string_view contents) {
    return ToHex(AsBytes(contents.substr(contents.size() - std::min(contents.size(), HmacSha1Size))));
}

/// A file that no rename can replace, such as a folder of the same name, fails the pass before anything moves.
void RequireReplaceable(const Path& path) {
    std::error_code ignored;
    const fs::file_type type = fs::symlink_status(path, ignored).type();
    if (type == fs::file_type::directory) {
        throw IoError(Format("Cannot replace {0}: {1}", path.string(), std::strerror(EISDIR)), std::strerror(EISDIR));
    }
}

} // namespace

SaveFolder::SaveFolder(HeldFolder& held, AesCipher cipher)
    : held(held), folder(held.Location()), cipher(std::move(cipher)) {
    claim.emplace(folder);
    FinishCutPass();
}

SaveFolder::SaveFolder(Path folder, AesCipher cipher)
    : ownHold(std::make_unique<HeldFolder>(folder)), held(*ownHold), folder(folder), cipher(std::move(cipher)) {
    claim.emplace(folder);
    FinishCutPass();
}

Path SaveFolder::BackupPath(const Path& path) {
    return path.parent_path() / ("_" + path.filename().string());
}

bool SaveFolder::Exists(const Path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

bool SaveFolder::Write(const List<Change>& changes) {
    const std::scoped_lock guard(lock);
    const bool remade = ClaimFolder();

    // Everything is written and flushed under temporary names first, so that a full disk changes nothing.
    List<std::unique_ptr<StagedFile>> staged;
    std::string journal;
    const auto stage = [&](const Path& path, const std::string& contents) {
        RequireReplaceable(path);
        staged.Add(std::make_unique<StagedFile>(path, contents));
        journal += CodeOf(contents) + ' ' + path.filename().string() + '\n';
    };
    for (const Change& change : changes) {
        if (untouchable.Contains(change.path.native())) {
            throw IoError(Format("{0} belongs to an earlier save, and is not overwritten", change.path.string()));
        }
        const std::string contents = SaveHelper::Seal(change.json, cipher);
        const Path backupPath = BackupPath(change.path);
        if (!untouchable.Contains(backupPath.native())) {
            const bool same = change.backup == Backup::SameContents;
            if (const OptionalString kept = same ? contents : ReadIfSound(change.path)) {
                stage(backupPath, *kept);
            }
        }
        stage(change.path, contents);
    }

    // From here on nothing is written or flushed until the last rename: a crash between two renames is mended by the
    // next start, which finds the list and renames the rest.
    const Path journalPath = folder / passFileName;
    const bool listed = changes.Count() > 1;
    if (listed) {
        WriteFileAtomically(journalPath, journal);
    }
    std::optional<IoError> failure;
    for (const auto& file : staged) {
        try {
            file->CommitUnflushed();
        } catch (const IoError& error) {
            failure.emplace(error);
        }
    }
    FlushFolder(folder);
    if (failure) {
        throw *failure;
    }
    if (listed) {
        std::error_code ignored;
        fs::remove(journalPath, ignored);
    }
    for (const Change& change : changes) {
        rejected.Remove(change.path.native());
    }
    return remade;
}

bool SaveFolder::ClaimFolder() {
    const bool remade = held.MakeAgain();
    if (remade || !claim || !claim->IsHeld()) {
        claim.reset();
        claim.emplace(folder);
    }
    held.RequireHeld();
    return remade;
}

void SaveFolder::FinishCutPass() {
    const Path journalPath = folder / passFileName;
    OptionalString journal;
    try {
        journal = ReadFile(journalPath);
    } catch (const IoError&) {
    }
    if (!journal) {
        return;
    }
    int finished = 0;
    for (const std::string& line : Split(*journal, "\n")) {
        const size_t space = line.find(' ');
        const Path name = space == std::string::npos ? Path() : Path(line.substr(space + 1));
        if (name.empty() || name != name.filename()) {
            continue;
        }
        const Path target = folder / name;
        const Path temporary = target.string() + ".tmp";
        OptionalString contents;
        try {
            contents = ReadFile(temporary);
        } catch (const IoError&) {
        }
        std::error_code error;
        if (contents && CodeOf(*contents) == line.substr(0, space)) {
            fs::rename(temporary, target, error);
            finished += error ? 0 : 1;
        }
    }
    Guarded(nullptr, [&] { FlushFolder(folder); });
    std::error_code ignored;
    fs::remove(journalPath, ignored);
    if (finished > 0) {
        Log::Warning("The last save was cut short, and {0} of its files are put in place now", finished);
    }
}

std::optional<std::string> SaveFolder::ReadIfSound(const Path& path) const {
    OptionalString contents;
    if (!rejected.Contains(path.native())) {
        // One that cannot be read is no backup; the write that follows says what is wrong.
        try {
            contents = ReadFile(path);
        } catch (const IoError&) {
        }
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
