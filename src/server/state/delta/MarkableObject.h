#pragma once

#include "engine/core/Object.h"
#include "engine/core/reflection/WrittenText.h"

#include <type_traits>

namespace ostrel {

/// Something that knows which of its properties have changed.
class IMarkable {
public:
    virtual ~IMarkable() = default;

    virtual int DirtyFlags() const = 0;
    virtual void SetDirtyFlags(int value) = 0;
};

/// Base of the records and documents: one dirty bit a property, all of them set in a new object.
class MarkableObject : public Object, public IMarkable, public KeepsWrittenText {
public:
    static constexpr int AllDirty = -1;

    int DirtyFlags() const final { return dirtyFlags; }
    void SetDirtyFlags(int value) final { dirtyFlags = value; }

protected:
    /// Stores and marks a value that differs. It does not notify.
    template <class T>
    bool SetProperty(T& storage, std::type_identity_t<T> value, int fieldIndex) {
        const auto store = [&](T changed) { storage = std::move(changed); };
        return SetProperty<T>(storage, std::move(value), store, fieldIndex);
    }

    /// The same for a value that another object holds.
    template <class T, class Store>
    bool SetProperty(const T& storage, std::type_identity_t<T> value, Store store, int fieldIndex) {
        if (storage == value) {
            return false;
        }
        store(std::move(value));
        dirtyFlags |= 1 << fieldIndex;
        ForgetWrittenText();
        return true;
    }

    /// A document holds records, which keep their own texts.
    bool MayKeepWrittenText() const override { return false; }

    int dirtyFlags = AllDirty;
};

} // namespace ostrel
