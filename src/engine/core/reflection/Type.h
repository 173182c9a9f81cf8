#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Value.h"

#include <memory>

namespace ostrel {

class DataWriter;
class Json;
class ReadContext;

/// From each object of a tree that is being copied to its copy.
using CopyMap = Dictionary<const Object*, Object*>;

/// A member that files fill and copies carry over. `instance` is the `Object*` of an object, or a struct's address.
class Field {
public:
    explicit Field(std::string_view name) : name(name) {}
    virtual ~Field() = default;

    virtual void Read(void* instance, const Json& json, ReadContext& context) const = 0;
    virtual void Write(const void* instance, DataWriter& writer) const = 0;
    virtual void Copy(const void* from, void* to, const CopyMap& copies) const = 0;

    const std::string_view name;
};

/// A value that bindings and the driver reach by name.
class Property {
public:
    Property(std::string_view name, DeclaredType type) : name(name), type(type) {}
    virtual ~Property() = default;

    /// Throws when the property has no getter.
    virtual Value Get(Object& owner) const;
    /// Throws when the property has no setter.
    virtual void Set(Object& owner, const Value& value) const;

    const std::string_view name;
    const DeclaredType type;
};

/// The table of a class or struct: its fields and properties, those of its base class first.
class Type {
public:
    using Factory = Ref<Object> (*)();
    using Loader = Ref<Object> (*)(std::string_view path);

    Type(std::string_view name, const Type* base, void (*describe)(Type&) = nullptr);
    Type(const Type&) = delete;

    /// The class that `OSTREL_REFLECT` entered under this name, or null.
    static const Type* Find(std::string_view name);
    static List<const Type*> All();

    std::string_view Name() const { return name; }
    const Type* BaseType() const { return base; }
    bool IsA(const Type& other) const {
        for (const Type* type = this; type; type = type->base) {
            if (type == &other) {
                return true;
            }
        }
        return false;
    }

    const List<const Field*>& Fields() const { return fields; }
    const Field* FindField(std::string_view fieldName) const { return fieldsByName.Get(fieldName); }
    List<const Property*> Properties() const { return properties.Values(); }
    const Property* FindProperty(std::string_view propertyName) const { return properties.Get(propertyName); }

    /// Throws `DataError` for a class that cannot be made without arguments.
    Ref<Object> Create() const;

    void ReadFields(void* instance, const Json& json, ReadContext& context) const;
    /// Writes the members alone, into an object that the caller has begun.
    void WriteFields(const void* instance, DataWriter& writer) const;
    void CopyFields(const void* from, void* to, const CopyMap& copies) const;

    /// These two take ownership. A property replaces one of the same name that the base class has.
    void Add(const Field* field);
    void Add(const Property* property);

    Factory factory = nullptr;
    /// How a resource of this type is made, where that is not by reading its fields from a JSON file.
    Loader loader = nullptr;
    /// Checks or completes an instance whose fields have been read.
    std::function<void(void*)> afterReading;
    /// Whether "$type" in a document may name it.
    bool nameable = false;

private:
    std::string_view name;
    const Type* base;
    List<const Field*> fields;
    Dictionary<std::string_view, const Field*> fieldsByName;
    Dictionary<std::string_view, const Property*> properties;
    std::vector<std::unique_ptr<const Field>> ownFields;
    std::vector<std::unique_ptr<const Property>> ownProperties;
};

/// Enters a class into the list that `Type::Find` searches, while the program starts. Its table is built on first use.
struct TypeRegistration {
    TypeRegistration(std::string_view name, const Type& (*table)());
};

} // namespace ostrel
