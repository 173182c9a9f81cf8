#pragma once

#include "engine/core/reflection/Macros.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ostrel {

class Object;
class Type;
template <class T>
class TypeBuilder;

/// What the weak handles of one object share; it outlives the object for as long as they do.
struct LifeToken {
    Object* object;
    int users;
};

/// Base of models, records, scene objects and components: counted, weakly referable, and described by a `Type`.
/// Objects are made with `New` and belong to the main thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    static const Type& StaticType();
    virtual const Type& GetType() const;
    virtual std::string ToString() const;

    /// False once the last `Ref` has let go, or a scene object or component has been destroyed.
    bool IsAlive() const { return references > 0 && !expired; }
    /// Tells objects apart in diagnostics.
    uint32_t HashCode() const;

    /// How many objects exist on this thread; leak checks read it.
    static int LiveCount();

protected:
    /// Makes every `Weak` read null, although `Ref`s may keep the memory.
    void Expire();

private:
    friend class StrongLink;
    friend class WeakLink;
    friend class Graveyard;

    void DetachToken();
    void OnUnreferenced();

    LifeToken* token = nullptr;
    int references = 1; // `New` adopts this first one, so that a constructor may hand out `this`.
    bool expired = false;
    bool buried = false;
};

/// Keeps unreferenced objects until the end of the frame, so that `this` stays valid for a whole call.
/// Where there is none, they are freed at once.
class Graveyard {
public:
    Graveyard();
    Graveyard(const Graveyard&) = delete;
    ~Graveyard();

    void Flush();

private:
    friend class Object;

    std::vector<Object*> waiting;
};

/// The counting half of `Ref`, kept apart so that a `Ref` to a type that is only declared can be copied and dropped.
class StrongLink {
public:
    StrongLink() = default;
    explicit StrongLink(const Object* target) : object(const_cast<Object*>(target)) {
        if (object) {
            ++object->references;
        }
    }
    StrongLink(const StrongLink& other) : StrongLink(other.object) {}
    StrongLink(StrongLink&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    StrongLink& operator=(StrongLink other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~StrongLink() {
        if (object && --object->references == 0) {
            object->OnUnreferenced();
        }
    }

    static StrongLink Adopt(Object* made) {
        StrongLink link;
        link.object = made;
        return link;
    }

    Object* Get() const { return object; }

private:
    Object* object = nullptr;
};

/// The counting half of `Weak`.
class WeakLink {
public:
    WeakLink() = default;
    explicit WeakLink(const Object* target);
    WeakLink(const WeakLink& other) : token(other.token) {
        if (token) {
            ++token->users;
        }
    }
    WeakLink(WeakLink&& other) noexcept : token(std::exchange(other.token, nullptr)) {}
    WeakLink& operator=(WeakLink other) noexcept {
        std::swap(token, other.token);
        return *this;
    }
    ~WeakLink() {
        if (token && --token->users == 0) {
            delete token;
        }
    }

    Object* Get() const { return token ? token->object : nullptr; }

private:
    LifeToken* token = nullptr;
};

} // namespace ostrel

/// Opens a class that has a table of fields and properties. `OSTREL_REFLECT` fills the table in the .cpp file.
#define OSTREL_OBJECT(Class, BaseClass)                                                                                \
public:                                                                                                                \
    using Self = Class;                                                                                                \
    using Base = BaseClass;                                                                                            \
    static const ::ostrel::Type& StaticType();                                                                         \
    const ::ostrel::Type& GetType() const override;                                                                    \
    static void Describe(::ostrel::TypeBuilder<Class>& type);
