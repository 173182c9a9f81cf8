/*
 * Hands a bound object to the DataContext beside it, and with unregister set takes it away while
 * the object is disabled.
 */
#include "framework/binders/CustomDataContextBinder.h"

#include "engine/core/Reflect.h"
#include "framework/binding/DataContext.h"

namespace ostrel {

OSTREL_REFLECT(CustomDataContextBinder) {
    OSTREL_FIELDS(path, unregister);
    OSTREL_WRITE_ONLY(Source);
}

void CustomDataContextBinder::CreateBinding() {
    sourceContext = RequireControl<DataContext>();
    if (sourceContext) {
        Bind(path, "Source");
    }
}

void CustomDataContextBinder::SetSource(Ref<Object> value) {
    // A first value of null ends here too, as context starts out null.
    if (value == context) {
        return;
    }
    context = std::move(value);
    // A hidden object only remembers the new source; OnEnable hands it over.
    if (!unregister || Node().IsActiveInHierarchy()) {
        sourceContext->SetSource(context);
    }
}

void CustomDataContextBinder::OnEnable() {
    if (sourceContext && unregister) {
        sourceContext->SetSource(context);
    }
}

void CustomDataContextBinder::OnDisable() {
    if (sourceContext && unregister) {
        sourceContext->SetSource(nullptr);
    }
}

} // namespace ostrel
