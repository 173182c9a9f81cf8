/*
 * Builds the tables that describe classes and structs, and uses them to read, write and copy
 * instances field by field. Registration stores only a getter under the class name; `Find` and
 * `All` call it to reach the table. A table starts with the entries of its base and then lets its
 * `describe` function add more through `Add`.
 */
#include "engine/core/reflection/Type.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/reflection/DataWriter.h"
#include "engine/core/reflection/ReadContext.h"

namespace ostrel {

namespace {

using TableGetter = const Type& (*)();

// A local static is built on the first call, so registrations that run during program start find
// it ready whatever their order. The keys are views: the names must outlive the registry.
Dictionary<std::string_view, TableGetter>& Registry() {
    static Dictionary<std::string_view, TableGetter> registry;
    return registry;
}

} // namespace

Value Property::Get(Object& owner) const {
    throw InvalidOperationError(Format("{0}.{1} cannot be read", owner.GetType().Name(), name));
}

void Property::Set(Object& owner, const Value&) const {
    throw InvalidOperationError(Format("{0}.{1} cannot be written", owner.GetType().Name(), name));
}

TypeRegistration::TypeRegistration(std::string_view name, TableGetter table) {
    Registry().Add(name, table);
}

Type::Type(std::string_view name, const Type* base, void (*describe)(Type&)) : name(name), base(base) {
    // The inherited entries come first so that `describe` can replace a property. They are plain
    // pointers to what the base table owns, so that table has to outlive this one.
    if (base) {
        fields = base->fields;
        fieldsByName = base->fieldsByName;
        properties = base->properties;
    }
    if (describe) {
        describe(*this);
    }
}

const Type* Type::Find(std::string_view name) {
    const TableGetter table = Registry().Get(name);
    return table ? &table() : nullptr;
}

List<const Type*> Type::All() {
    List<const Type*> types;
    for (const auto& [name, table] : Registry()) {
        types.Add(&table());
    }
    return types;
}

Ref<Object> Type::Create() const {
    if (!factory) {
        throw DataError(Format("a {0} cannot be made from data", name));
    }
    return factory();
}

void Type::Add(const Field* field) {
    ownFields.emplace_back(field);
    fields.Add(field);
    fieldsByName.Set(field->name, field);
}

void Type::Add(const Property* property) {
    ownProperties.emplace_back(property);
    // Replaces an inherited entry in this table only; the base table keeps its own.
    properties.Set(property->name, property);
}

void Type::ReadFields(void* instance, const Json& json, ReadContext& context) const {
    for (const Json& member : json.AsObject()) {
        try {
            if (const Field* field = FindField(member.Name())) {
                field->Read(instance, member, context);
            } else if (context.options.strict && member.Name() != "$type") {
                // "$type" is let through even in strict reading, since `ReadTypeName` deals with
                // it and it is not a field.
                throw DataError("unknown member");
            }
        } catch (const DataError& error) {
            throw error.Within(member.Name());
        }
    }
    // Runs after the last member, so it can check fields against each other. If a member throws,
    // it does not run.
    if (afterReading) {
        afterReading(instance);
    }
}

void Type::WriteFields(const void* instance, DataWriter& writer) const {
    for (const Field* field : fields) {
        writer.Key(field->name);
        field->Write(instance, writer);
    }
}

void Type::CopyFields(const void* from, void* to, const CopyMap& copies) const {
    for (const Field* field : fields) {
        field->Copy(from, to, copies);
    }
}

} // namespace ostrel
