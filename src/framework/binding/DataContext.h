/*
 * Stores one source and a list of bindings. The context counts as bound exactly while its source
 * is non-null; the state of the single bindings plays no part. Readers get the binding list by
 * const reference, so changes go through the add and remove methods.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/binding/IDataContext.h"

namespace ostrel {

/// The data context of a screen or an item view.
class DataContext : public Component, public IDataContext {
    OSTREL_OBJECT(DataContext, Component)
public:
    Ref<Object> Source() const override { return source; }
    void SetSource(Ref<Object> value) override;
    bool IsBound() const override { return static_cast<bool>(source); }

    const List<Ref<IBinding>>& BindingList() const override { return bindingList; }
    void AddBinding(const Ref<IBinding>& binding) override;
    void RemoveBinding(const Ref<IBinding>& binding) override;

    std::string ToString() const override;

private:
    void BindSource(Ref<Object> value);
    void UnbindSource();

    Ref<Object> source;
    List<Ref<IBinding>> bindingList;
};

} // namespace ostrel
