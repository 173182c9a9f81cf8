/*
 * Binds the read-only `Target` property towards the model; the reset flag clears the model's
 * property again when the binding is undone.
 */
#include "framework/binding/ComponentGetter.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(ComponentGetter) {
    OSTREL_FIELDS(path, target);
    OSTREL_READ_ONLY(Target);
}

void ComponentGetter::CreateBinding() {
    if (!target) {
        return Log::ErrorAt(&Node(), "target is null");
    }
    Bind(New<Binding>(path, this, "Target", BindingMode::OneWayToSource))->SetFlags(ControlFlags::ResetSourceValue);
}

} // namespace ostrel
