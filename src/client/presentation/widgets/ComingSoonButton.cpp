/*
 * Answers a click with a localized toast. A direct call to ComingSoon gives the same message as
 * OnClick.
 */
#include "client/presentation/widgets/ComingSoonButton.h"

#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(ComingSoonButton) {}

void ComingSoonButton::ComingSoon() {
    ToastController::Instance()->Show(Localized(TranslationID::Hint_Comingsoon));
}

} // namespace ostrel
