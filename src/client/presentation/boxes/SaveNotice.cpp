#include "client/presentation/boxes/SaveNotice.h"

#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"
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
    const DatabaseService* database = App().Find<DatabaseService>();
    if (!database) {
        return;
    }
    const SaveReport report = database->Report();
    const bool troubled = report.kind == SaveReport::Kind::Failing || report.kind == SaveReport::Kind::FolderReplaced;
    if (report.serial != shownSerial || (troubled && now - shownAt >= repeatEvery)) {
        shownSerial = report.serial;
        shownAt = now;
        Show(report);
    }
}

void SaveNotice::Show(const SaveReport& report) {
    std::string text;
    switch (report.kind) {
    case SaveReport::Kind::Saved:
        text = Localized(TranslationID::Save_Mended, report.folder);
        break;
    case SaveReport::Kind::Failing:
        text = Localized(TranslationID::Save_Failing, report.folder, report.reason);
        break;
    case SaveReport::Kind::FolderReplaced:
        text = Localized(TranslationID::Save_FolderReplaced, report.folder);
        break;
    case SaveReport::Kind::FolderMade:
        text = Localized(TranslationID::Save_FolderMade, report.folder);
        break;
    }
    if (const Ref<ToastController> toasts = ToastController::Instance()) {
        toasts->Show(text, lifetime);
    }
}

} // namespace ostrel
