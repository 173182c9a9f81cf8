/*
 * Steps round the player's languages, starting from the one that `Localization` holds.
 */
#include "client/presentation/localization/LanguageController.h"

#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(LanguageController) {
    OSTREL_FIELDS(languages);
}

void LanguageController::OnCreate() {
    SetInstance(this);
    Localization::Instance(); // Its tables load now, rather than at the first text.
}

Language LanguageController::GetNextLanguage(int step) const {
    const int count = std::max(languages.Count(), 1);
    // A current language that is missing from the list counts as the first.
    const int current = std::max(languages.IndexOf(Localization::Instance().Language()), 0);
    // Of 3 languages, step -1 from index 0 gives (0 - 1 + 3) % 3 = 2.
    return languages[(current + step % count + count) % count];
}

} // namespace ostrel
