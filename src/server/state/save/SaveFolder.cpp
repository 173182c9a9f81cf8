#include "server/state/save/SaveFolder.h"

#include "engine/core/Strings.h"
#include "server/state/save/SaveHelper.h"

#include <algorithm>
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
void RequireReplaceable(const OpenFolder& folder, const Path& name) {
    if (folder.HoldsFolder(name)) {
        const std::string path = folder.PathOf(name).string();
        throw IoError(Format("Cannot replace {0}: {1}", path, std::strerror(EISDIR)), std::strerror(EISDIR), path);
    }
}

} // namespace

SaveFolder::SaveFolder(HeldFolder& held, AesCipher cipher)
    : held(held), folder(held.Location()), cipher(std::move(cipher)) {
    claim.emplace(folder);
    FinishAtStart();
}

SaveFolder::SaveFolder(Path folder, AesCipher cipher)
    : ownHold(std::make_unique<HeldFolder>(folder)), held(*ownHold), folder(folder), cipher(std::move(cipher)) {
    claim.emplace(folder);
    FinishAtStart();
}

Path SaveFolder::BackupPath(const Path& path) {
    return path.parent_path() / ("_" + path.filename().string());
}

bool SaveFolder::Exists(const Path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

void SaveFolder::FinishAtStart() {
    // One that cannot be finished leaves its list for the first pass, which then fails aloud.
    if (Exists(folder)) {
        Guarded(nullptr, [&] { FinishCutPass(*held.Open()); });
    }
}

bool SaveFolder::IsAmiss() const {
    if (held.LookAtIt() != HeldFolder::Look::Held) {
        return true;
    }
    const std::scoped_lock guard(lock);
    return LostAFile();
}

bool SaveFolder::LostAFile() const {
    return std::ranges::any_of(placed, [&](const std::string& name) { return !Exists(folder / name); });
}

void SaveFolder::Found(const List<Path>& paths) {
    const std::scoped_lock guard(lock);
    for (const Path& path : paths) {
        if (Exists(path)) {
            placed.Add(path.filename().native());
        }
    }
}

SaveFolder::Made SaveFolder::Write(const List<Change>& changes) {
    const std::scoped_lock guard(lock);
    // Whether the pass must be whole is known only once the folder is claimed: it may go until then. From then on
    // every file is read, written and renamed in the folder held, wherever another folder takes its name meanwhile.
    const bool remade = ClaimFolder();
    const std::unique_ptr<OpenFolder> open = held.Open();
    FinishCutPass(*open);
    const Made made = remade ? Made::Folder : LostAFile() ? Made::Files : Made::Nothing;
    if (made == Made::Files) {
        Log::Warning("A file of the save had gone from {0}, and the whole save is written again", folder.string());
        held.WriteLostFilesAgain();
    }
    const List<Change> written =
        changes.Where([&](const Change& change) { return !change.unchanged || made != Made::Nothing; });

    // Everything is written and flushed under temporary names first, so that a full disk changes nothing.
    List<std::unique_ptr<StagedFile>> staged;
    std::string journal;
    const auto stage = [&](const Path& name, const std::string& contents) {
        RequireReplaceable(*open, name);
        staged.Add(std::make_unique<StagedFile>(*open, name, contents));
        journal += CodeOf(contents) + ' ' + name.string() + '\n';
    };
    for (const Change& change : written) {
        const Path name = change.path.filename();
        if (untouchable.Contains(change.path.native())) {
            throw IoError(Format("{0} belongs to an earlier save, and is not overwritten", change.path.string()));
        }
        const std::string contents = SaveHelper::Seal(change.json, cipher);
        const Path backupName = BackupPath(name);
        if (!untouchable.Contains(BackupPath(change.path).native())) {
            const bool same = change.backup == Backup::SameContents;
            if (const OptionalString kept = same ? contents : ReadIfSound(*open, name)) {
                stage(backupName, *kept);
            }
        }
        stage(name, contents);
    }

    // From here on nothing is written or flushed until the last rename: a crash between two renames is mended by the
    // next start, which finds the list and renames the rest. A rename that is refused stops the pass there, and the
    // files not yet renamed stay staged under the list, for the next pass or start to put in place.
    const bool listed = written.Count() > 1;
    if (listed) {
        WriteFileAtomically(*open, passFileName, journal);
    }
    std::optional<IoError> failure;
    for (const auto& file : staged) {
        try {
            file->CommitUnflushed();
        } catch (const IoError& error) {
            failure.emplace(error);
            break;
        }
    }
    if (failure && listed) {
        for (const auto& file : staged) {
            file->Keep();
        }
    }
    if (failure) {
        Guarded(nullptr, [&] { open->Flush(); });
        throw *failure;
    }
    open->Flush();
    if (listed) {
        open->Remove(passFileName);
    }
    for (const Change& change : written) {
        rejected.Remove(change.path.native());
        placed.Add(change.path.filename().native());
    }
    return made;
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

void SaveFolder::FinishCutPass(const OpenFolder& open) {
    OptionalString journal;
    try {
        journal = open.Read(passFileName);
    } catch (const IoError&) {
    }
    if (!journal) {
        return;
    }
    int finished = 0;
    std::optional<IoError> failure;
    for (const std::string& line : Split(*journal, "\n")) {
        const size_t space = line.find(' ');
        const Path name = space == std::string::npos ? Path() : Path(line.substr(space + 1));
        if (name.empty() || name != name.filename()) {
            continue;
        }
        const Path temporary = name.string() + ".tmp";
        OptionalString contents;
        try {
            contents = open.Read(temporary);
        } catch (const IoError&) {
        }
        if (!contents || CodeOf(*contents) != line.substr(0, space)) {
            continue;
        }
        try {
            open.Rename(temporary, name);
            ++finished;
        } catch (const IoError& error) {
            failure.emplace(error);
            break;
        }
    }
    Guarded(nullptr, [&] { open.Flush(); });
    if (finished > 0) {
        Log::Warning("The last save was cut short, and {0} of its files are put in place now", finished);
    }
    if (failure) {
        throw *failure;
    }
    open.Remove(passFileName);
}

std::optional<std::string> SaveFolder::ReadIfSound(const OpenFolder& open, const Path& name) const {
    OptionalString contents;
    if (!rejected.Contains(open.PathOf(name).native())) {
        // One that cannot be read is no backup; the write that follows says what is wrong.
        try {
            contents = open.Read(name);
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
