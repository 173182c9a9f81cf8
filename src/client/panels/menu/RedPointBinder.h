#pragma once

#include "client/panels/menu/RedPointViewModel.h"
#include "framework/binders/Selectors.h"

namespace ostrel {

class Text;

/// Shows a badge while any of its kinds has a point, and writes how many they have. The badge starts hidden.
class RedPointBinder final : public TwoWaySelector {
    OSTREL_OBJECT(RedPointBinder, TwoWaySelector)
public:
    void SetRedPointValue(RedPointType value);
    /// Reads the source again.
    void UpdateTarget();
    /// Makes the next value switch the objects afresh.
    void ResetValue() { redPointValue = RedPointType::None; }

private:
    void CreateBinding() override { binding = BindAnswer("RedPointValue"); }

    List<RedPointType> acceptRedPoint;
    Weak<Text> numberText;

    Ref<Binding> binding;
    RedPointType redPointValue = RedPointType::None;
};

} // namespace ostrel
