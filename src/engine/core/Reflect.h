/*
 * Turns a class's `Describe` body into entries of its `Type` table, through which members are
 * read, written, copied, got and set without knowing the class. `Fill` makes the builder and runs
 * `Describe`, where calls such as `Field` and `Property` add entry objects that keep a member
 * pointer or accessors. Fields receive instances as untyped addresses and go through `InstanceAt`,
 * while properties receive an `Object&`. `StructType` gives plain structs a table in the same way
 * as `OSTREL_REFLECT` does for classes, by passing `Fill` to the `Type` constructor.
 */
#pragma once

#include "engine/core/reflection/Macros.h"
#include "engine/core/reflection/Serialization.h"

namespace ostrel {

/// Fills the table of `T`; `OSTREL_REFLECT` hands one to its body as `type`.
template <class T>
class TypeBuilder {
public:
    using Described = T;

    explicit TypeBuilder(Type& table) : table(table) {}

    static void Fill(Type& table) {
        // A class that is abstract or needs constructor arguments gets no factory, as `New<T>()`
        // would not compile for it; nor does a struct outside the `Object` family.
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            table.factory = []() -> Ref<Object> { return New<T>(); };
        }
        TypeBuilder builder(table);
        T::Describe(builder);
    }

    // A pointer to a method also fits `Member Owner::*`, with a function type as `Member`; the
    // constraint leaves those to the accessor overload below. A member inherited from a base is
    // accepted, as its pointer converts to `Member T::*`.
    template <class Member, class Owner>
    requires(!std::is_function_v<Member>) void Field(std::string_view name, Member Owner::*member) {
        table.Add(new MemberField<Member>(name, member));
    }

    /// A field that goes through accessors. Without a setter it is written, and passed over when read.
    template <class Getter, class Setter = std::nullptr_t>
    requires(!std::is_member_object_pointer_v<Getter>) void Field(std::string_view name, Getter get, Setter set = {}) {
        table.Add(new AccessorField<Getter, Setter>(name, get, set));
    }

    /// `get` is a method, a data member, or a function of the object; `set` likewise, less the data member.
    template <class Getter, class Setter = std::nullptr_t>
    void Property(std::string_view name, Getter get, Setter set = {}) {
        table.Add(new AccessorProperty<ResultOf<Getter>, Getter, Setter>(name, get, set));
    }

    template <class Argument, class Owner>
    void WriteOnlyProperty(std::string_view name, void (Owner::*set)(Argument)) {
        // The declared type comes from the setter's parameter: one that takes `const int&`
        // declares an `int`.
        table.Add(new AccessorProperty<Stored<Argument>, std::nullptr_t, decltype(set)>(name, nullptr, set));
    }

    /// Lets "$type" in a document name this class.
    void AllowTypeName() { table.nameable = true; }
    /// Says how `Resources` makes one from a path. The loader throws `DataError` when it cannot.
    void LoadedBy(Type::Loader loader) { table.loader = loader; }
    /// Names a method that is called once a document has filled the fields. It throws `DataError` when they disagree.
    template <class Method>
    void AfterReading(Method method) {
        table.afterReading = [method](void* instance) { std::invoke(method, InstanceAt(instance)); };
    }

private:
    // What a value is kept as between calls: `const int&` becomes `int`, and `std::string_view`
    // becomes `std::string`, so that the kept value does not point into text that may be gone.
    template <class Given>
    using Stored =
        std::conditional_t<std::same_as<std::decay_t<Given>, std::string_view>, std::string, std::decay_t<Given>>;
    template <class Getter>
    using ResultOf = Stored<std::invoke_result_t<Getter, T&>>;

    // The address must be that of the `Object` part for classes derived from `Object`, and of the
    // `T` itself otherwise. Casting back through that same type lets `static_cast` correct the
    // offset where `T` has several bases and `Object` is not at its start.
    static T& InstanceAt(const void* address) {
        using Erased = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
        return static_cast<T&>(*static_cast<Erased*>(const_cast<void*>(address)));
    }

    template <class Member>
    struct MemberField final : ostrel::Field {
        MemberField(std::string_view name, Member T::*member) : Field(name), member(member) {}

        void Read(void* instance, const Json& json, ReadContext& context) const override {
            ReadData(InstanceAt(instance).*member, json, context);
        }
        void Write(const void* instance, DataWriter& writer) const override {
            WriteData(InstanceAt(instance).*member, writer);
        }
        void Copy(const void* from, void* to, const CopyMap& copies) const override {
            // The assignment comes first and yields the target's own member, so remapping works on
            // the copy and not on the source.
            RemapData(InstanceAt(to).*member = InstanceAt(from).*member, copies);
        }

        Member T::*member;
    };

    template <class Getter, class Setter>
    struct AccessorField final : ostrel::Field {
        AccessorField(std::string_view name, Getter get, Setter set) : Field(name), get(get), set(set) {}

        void Read(void* instance, const Json& json, ReadContext& context) const override {
            // Source and target are the same object, so `ReadData` starts from the present value
            // instead of a blank one.
            Store(instance, instance, [&](auto& value) { ReadData(value, json, context); });
        }
        void Write(const void* instance, DataWriter& writer) const override {
            WriteData<ResultOf<Getter>>(std::invoke(get, InstanceAt(instance)), writer);
        }
        void Copy(const void* from, void* to, const CopyMap& copies) const override {
            Store(from, to, [&](auto& value) { RemapData(value, copies); });
        }

        template <class Change>
        void Store([[maybe_unused]] const void* from, [[maybe_unused]] void* to, [[maybe_unused]] Change change) const {
            // Without a setter the body compiles to nothing, so copying passes the field over just
            // as reading does. With one, the change works on a local value that reaches the target
            // only through `set`; if `change` throws, the setter is not called.
            if constexpr (!std::is_null_pointer_v<Setter>) {
                ResultOf<Getter> value(std::invoke(get, InstanceAt(from)));
                change(value);
                std::invoke(set, InstanceAt(to), std::move(value));
            }
        }

        Getter get;
        Setter set;
    };

    template <class Held, class Getter, class Setter>
    struct AccessorProperty final : ostrel::Property {
        AccessorProperty(std::string_view name, Getter get, Setter set)
            : Property(name, DeclaredType::Of<Held>()), get(get), set(set) {}

        Value Get(Object& owner) const override {
            if constexpr (std::is_null_pointer_v<Getter>) {
                return Property::Get(owner);
            } else {
                // The cast is unchecked: `owner` must be a `T`, here and in `Set`.
                return Box(std::invoke(get, static_cast<T&>(owner)));
            }
        }
        void Set(Object& owner, const Value& value) const override {
            if constexpr (std::is_null_pointer_v<Setter>) {
                Property::Set(owner, value);
            } else {
                std::invoke(set, static_cast<T&>(owner), value.As<Held>());
            }
        }

        Getter get;
        Setter set;
    };

    Type& table;
};

template <DescribedStruct T>
const Type& StructType() {
    // One table for each `T`, made on the first call. It has no base, and all of them bear the
    // same name, so the name cannot tell two structs apart.
    static const Type type("struct", nullptr, &TypeBuilder<T>::Fill);
    return type;
}

} // namespace ostrel

/// Defines the table of a class that opens with `OSTREL_OBJECT`. The body follows, and lists what it has:
///
///     OSTREL_REFLECT(CropTimer) {
///         OSTREL_FIELDS(label, hideAfter);
///         OSTREL_READ_ONLY(Ripe, RemainTime);
///         OSTREL_READ_WRITE(ShowInfo);
///     }
#define OSTREL_REFLECT(Class)                                                                                          \
    const ::ostrel::Type& Class::StaticType() {                                                                        \
        static_assert(std::is_base_of_v<Base, Class>, #Class " names a base class that it does not derive from");      \
        static const ::ostrel::Type table(#Class, &Base::StaticType(), &::ostrel::TypeBuilder<Class>::Fill);           \
        return table;                                                                                                  \
    }                                                                                                                  \
    const ::ostrel::Type& Class::GetType() const {                                                                     \
        return StaticType();                                                                                           \
    }                                                                                                                  \
    static const ::ostrel::TypeRegistration OSTREL_JOIN(typeRegistration, __COUNTER__)(#Class, &Class::StaticType);    \
    void Class::Describe([[maybe_unused]] ::ostrel::TypeBuilder<Class>& type)
