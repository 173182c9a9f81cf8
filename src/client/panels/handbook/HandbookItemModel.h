#pragma once

#include "framework/binding/BindableObject.h"

namespace ostrel {

/// One entry of the handbook.
class HandbookItemModel final : public BindableObject {
    OSTREL_OBJECT(HandbookItemModel, BindableObject)
};

} // namespace ostrel
