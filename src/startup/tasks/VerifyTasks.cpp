/*
 * Both checks do their work inside `StartTask`, so a task that passes is done at once. The save
 * check leaves itself undone when it refuses, which keeps the login from running behind the box.
 */
#include "startup/tasks/VerifyTasks.h"

#include "client/presentation/boxes/MessageBoxManager.h"
#include "engine/core/Reflect.h"
#include "server/state/save/SaveDocuments.h"
#include "server/state/save/SaveFolder.h"
#include "server/state/save/SaveHelper.h"

namespace ostrel {

namespace {

// Numbers put "10" after "9", where text would put it before. If either part is not a number, both
// are compared as text.
std::strong_ordering ComparePart(std::string_view a, std::string_view b) {
    const std::optional<int64_t> first = ParseLong(a);
    const std::optional<int64_t> second = ParseLong(b);
    return first && second ? *first <=> *second : a <=> b;
}

} // namespace

OSTREL_REFLECT(VerifyGameVersionTask) {}

void VerifyGameVersionTask::StartTask() {
    MessageBoxManager::Instance()->Initalize();
    Finish();
}

OSTREL_REFLECT(VerifyGameDoc) {
    OSTREL_FIELDS(messageBoxName);
}

void VerifyGameDoc::StartTask() {
    const Path path = App().DataFolder() / "Version.json";
    std::optional<Version> saved;
    if (SaveFolder::Exists(path)) {
        saved = SaveHelper::Load<Version>(path, EncryptionService::Instance());
    }
    // A save that is absent, or that yields no version, passes, as does one of the same version.
    if (!saved || !IsNewer(saved->saveVersion, Version::CurrentVersion)) {
        return Finish();
    }
    Log::Info("Invalid save version {0}, path = {1}", saved->saveVersion, path.string());
    OpenFatalBox(messageBoxName, "版本错误", "游戏低版本不能使用高版本存档！", "确定");
}

bool VerifyGameDoc::IsNewer(std::string_view version, std::string_view than) {
    const auto ours = Split(version, ".");
    const auto theirs = Split(than, ".");
    // When one version is the start of the other, the longer is newer: "1.2.0" comes after "1.2".
    return std::lexicographical_compare_three_way(ours.begin(), ours.end(), theirs.begin(), theirs.end(), ComparePart) >
           0;
}

} // namespace ostrel
