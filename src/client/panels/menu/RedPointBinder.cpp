/*
 * Turns the mask of badge kinds into a number and a shown or hidden state for the kinds it
 * accepts.
 */
#include "client/panels/menu/RedPointBinder.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

namespace ostrel {

OSTREL_REFLECT(RedPointBinder) {
    OSTREL_FIELDS(acceptRedPoint, numberText);
    OSTREL_WRITE_ONLY(RedPointValue);
}

void RedPointBinder::SetRedPointValue(RedPointType value) {
    const Ref<RedPointViewModel> badges = RedPointViewModel::Instance();
    const List<RedPointType> matched = acceptRedPoint.Where([&](RedPointType kind) { return HasFlag(value, kind); });
    int count = 0;
    for (const RedPointType kind : matched) {
        count += badges ? badges->GetRedPointNumber(kind) : 0;
    }
    if (numberText) {
        numberText->SetText(std::to_string(count));
    }
    // The number above is rewritten at every call, since a count can change under the same mask.
    // The objects switch only when the mask differs from the last one.
    if (std::exchange(redPointValue, value) != value) {
        Answer(!matched.IsEmpty());
    }
}

void RedPointBinder::UpdateTarget() {
    if (binding) {
        binding->UpdateTarget();
    }
}

} // namespace ostrel
