/*
 * Polls the database service and the preferences for their latest save reports and turns those
 * worth telling into toasts. OnUpdate limits the polling, IsDue compares a report with the one
 * last shown from the same source, and the Show overloads choose the localized text. The two
 * sources have separate Shown records, so news of one does not hold back the other.
 */
#include "client/presentation/boxes/SaveNotice.h"

#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"
#include "engine/io/Preferences.h"
#include "server/state/save/DatabaseService.h"

namespace ostrel {

OSTREL_REFLECT(SaveNotice) {
    OSTREL_FIELDS(lifetime, repeatEvery, checkEvery);
}

void SaveNotice::OnUpdate() {
    // Not a sleep, which goes by the zoo's clock: the broom's remove mode stops that, and the player must be told.
    const double now = App().Time().Unscaled();
    if (now < nextLook) {
        return;
    }
    nextLook = now + checkEvery;
    if (const DatabaseService* database = App().Find<DatabaseService>()) {
        const SaveReport report = database->Report();
        // These two kinds are repeated while they last; the others are told once per serial.
        const bool troubled =
            report.kind == SaveReport::Kind::Failing || report.kind == SaveReport::Kind::FolderReplaced;
        if (IsDue(saves, report.serial, troubled, now)) {
            Show(report);
        }
    }
    if (const Preferences* preferences = App().Find<Preferences>()) {
        const WriteReport report = preferences->Report();
        if (IsDue(settings, report.serial, report.failing, now)) {
            Show(report, preferences->Location().parent_path());
        }
    }
}

// A new serial is due at once, an old one only while its trouble lasts. With repeatEvery at 60, a
// failing report shown at second 100 is due again at 160 under the same serial. Since a Shown
// starts with serial 0, an untroubled report of serial 0 counts as already shown.
bool SaveNotice::IsDue(Shown& shown, int64_t serial, bool troubled, double now) const {
    if (serial == shown.serial && !(troubled && now - shown.at >= repeatEvery)) {
        return false;
    }
    shown = {serial, now};
    return true;
}

void SaveNotice::Show(const WriteReport& report, const Path& folder) {
    const std::string text = report.failing
                                 ? Localized(TranslationID::Save_SettingsFailing, folder.string(), report.reason)
                                 : Localized(TranslationID::Save_SettingsMended, folder.string());
    Toast(text);
}

void SaveNotice::Toast(const std::string& text) const {
    if (const Ref<ToastController> toasts = ToastController::Instance()) {
        toasts->Show(text, lifetime);
    }
}

// Without a matching case the text stays empty, and ToastController::Show ignores an empty text.
void SaveNotice::Show(const SaveReport& report) {
    std::string text;
    switch (report.kind) {
    case SaveReport::Kind::Saved:
        text = Localized(TranslationID::Save_Mended, report.folder);
        break;
    case SaveReport::Kind::Failing:
        // With no file named in the report, the message names the folder instead.
        text = report.file.empty() ? Localized(TranslationID::Save_Failing, report.folder, report.reason)
                                   : Localized(TranslationID::Save_FailingFile, report.file, report.reason);
        break;
    case SaveReport::Kind::FolderReplaced:
        text = Localized(TranslationID::Save_FolderReplaced, report.folder);
        break;
    case SaveReport::Kind::FolderMade:
        text = Localized(TranslationID::Save_FolderMade, report.folder);
        break;
    case SaveReport::Kind::FilesMade:
        text = Localized(TranslationID::Save_FilesMade, report.folder);
        break;
    }
    Toast(text);
}

} // namespace ostrel
