#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <type_traits>

namespace ostrel {

/// What `Ref` and `Weak` share. `T` is a class derived from `Object` or an interface that such a class implements.
/// It need be complete only where a handle is made from a plain pointer.
template <class T, class Link>
class Handle {
public:
    using Target = T;

    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target) : pointer(target), link(AsObject(target)) {}

    template <class U, class OtherLink>
    requires std::convertible_to<U*, T*> Handle(const Handle<U, OtherLink>& other)
        : pointer(other.Get()), link(other.GetObject()) {}

    Handle(T* target, Link link) : pointer(target), link(std::move(link)) {}

    /// For passing down a call. A plain pointer is never stored.
    T* Get() const { return link.Get() ? pointer : nullptr; }
    Object* GetObject() const { return link.Get(); }

    explicit operator bool() const { return link.Get() != nullptr; }

    /// Throws when null.
    T* operator->() const {
        if (!link.Get()) {
            ThrowNullHandle();
        }
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    template <class U, class OtherLink>
    bool operator==(const Handle<U, OtherLink>& other) const {
        return GetObject() == other.GetObject();
    }
    template <class U>
    bool operator==(const U* other) const {
        return GetObject() == AsObject(other);
    }
    bool operator==(std::nullptr_t) const { return !link.Get(); }

    /// Only a `Ref` can be a key: a `Weak` would change its hash when its object goes.
    size_t Hash() const requires std::same_as<Link, StrongLink> { return reinterpret_cast<size_t>(link.Get()); }

private:
    template <class U>
    static const Object* AsObject(const U* target) {
        return dynamic_cast<const Object*>(target);
    }

    T* pointer = nullptr;
    Link link;
};

/// Owns an object.
template <class T>
using Ref = Handle<T, StrongLink>;

/// Does not own, and reads null once its object is released or destroyed.
template <class T>
using Weak = Handle<T, WeakLink>;

/// A row of a static table: shared, read-only, and null when a look-up found nothing.
template <class T>
using Row = Ref<const T>;

template <class T>
concept AnyHandle = std::same_as<T, Ref<typename T::Target>> || std::same_as<T, Weak<typename T::Target>>;

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    T* made = new T(std::forward<Args>(args)...);
    return Ref<T>(made, StrongLink::Adopt(made));
}

/// The object as a `T`, or null when it is none. Constness is kept.
template <class T, class U>
auto Cast(U* object) {
    using Result = std::conditional_t<std::is_const_v<U>, const T, T>;
    return Ref<Result>(dynamic_cast<Result*>(object));
}

template <class T, class U, class Link>
auto Cast(const Handle<U, Link>& handle) {
    return Cast<T>(handle.Get());
}

} // namespace ostrel
