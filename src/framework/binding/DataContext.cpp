/*
 * Holds the current source and the bindings that are tied to it. A change of source unbinds from
 * the old one before binding to the new. A binding that joins while there is a source is bound at
 * once; otherwise it waits in the list.
 */
#include "framework/binding/DataContext.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(DataContext) {
    OSTREL_READ_WRITE(Source);
    OSTREL_READ_ONLY(IsBound);
}

void DataContext::SetSource(Ref<Object> value) {
    UnbindSource();
    if (value) {
        BindSource(std::move(value));
    }
}

void DataContext::BindSource(Ref<Object> value) {
    source = value;
    // What a binding sets may change the list, or the source itself.
    for (int i = 0; i < bindingList.Count() && source == value; ++i) {
        bindingList[i]->Bind(value);
    }
}

void DataContext::UnbindSource() {
    // The source is cleared before the bindings are told, so the loop below can stop as soon as
    // one of them causes a new source to be set.
    if (!std::exchange(source, nullptr)) {
        return;
    }
    for (int i = 0; i < bindingList.Count() && !source; ++i) {
        bindingList[i]->Unbind();
    }
}

void DataContext::AddBinding(const Ref<IBinding>& binding) {
    if (!binding) {
        return;
    }
    if (bindingList.Contains(binding)) {
        return Log::Warning("Binding {0} is already added.", binding);
    }
    bindingList.Add(binding);
    if (source) {
        binding->Bind(source);
    }
}

void DataContext::RemoveBinding(const Ref<IBinding>& binding) {
    if (!binding) {
        return;
    }
    if (!bindingList.Remove(binding)) {
        return Log::Warning("Unknown binding {0}.", binding);
    }
    if (source) {
        binding->Unbind();
    }
}

std::string DataContext::ToString() const {
    return Format("DataContext ({0:X8})", HashCode());
}

} // namespace ostrel
