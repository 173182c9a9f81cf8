#include "Query.h"

#include "Sight.h"
#include "engine/core/reflection/Type.h"
#include "framework/binding/BindingManager.h"

#include <compare>

namespace ostrel::driver {

namespace {

/// Takes the names that the source uses up; its own may hold dots.
Ref<Object> TakeSource(List<std::string>& names) {
    for (int count = names.Count(); count > 0; --count) {
        if (const Ref<Object> source = BindingManager::Instance().GetSource(Join(names.GetRange(0, count), "."))) {
            names.RemoveRange(0, count);
            return source;
        }
    }
    const std::string name = names.TakeFirst();
    List<Ref<SceneObject>> objects = FindObjects(name);
    objects.AddRange(FindObjects(name, Inactive::Include));
    return objects.IsEmpty() ? nullptr : objects.First();
}

std::optional<Value> MemberOf(Object& owner, const std::string& name) {
    if (const Property* property = owner.GetType().FindProperty(name)) {
        return property->Get(owner);
    }
    if (const auto* sequence = dynamic_cast<const ISequence*>(&owner)) {
        if (name == "Count") {
            return sequence->Count();
        }
        if (const std::optional<int> index = ParseInt(name)) {
            return *index >= 0 && *index < sequence->Count() ? sequence->ElementAt(*index) : Value();
        }
    }
    if (const Ref<SceneObject> object = Cast<SceneObject>(&owner)) {
        for (const Ref<Component>& component : object->Components()) {
            if (const std::optional<Value> member = MemberOf(*component, name)) {
                return member;
            }
            if (component->GetType().Name() == name) {
                return component;
            }
        }
    }
    return std::nullopt;
}

/// Unordered for texts that differ.
std::partial_ordering Compare(const Value& value, const std::string& wanted) {
    const std::string text = Describe(value);
    if (ParseLong(text) && ParseLong(wanted)) {
        return *ParseLong(text) <=> *ParseLong(wanted);
    }
    if (ParseDouble(text) && ParseDouble(wanted)) {
        return *ParseDouble(text) <=> *ParseDouble(wanted);
    }
    if (value.Kind() == ValueKind::Span && ParseDouble(wanted)) {
        return value.As<TimeSpan>().TotalSeconds() <=> *ParseDouble(wanted);
    }
    const bool same = value.Kind() == ValueKind::Bool ? EqualsIgnoringCase(text, wanted) : text == wanted;
    return same ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

} // namespace

std::optional<Value> Evaluate(std::string_view path) {
    List<std::string> names = Split(path, ".");
    Value value = TakeSource(names);
    for (const std::string& name : names) {
        if (value.IsNone()) {
            return std::nullopt;
        }
        const std::optional<Value> member = value.GetObject() ? MemberOf(*value.GetObject(), name) : std::nullopt;
        if (!member) {
            throw Failure(Format("{0} has no property \"{1}\"", value, name));
        }
        value = *member;
    }
    return value;
}

std::string Describe(const std::optional<Value>& value) {
    if (!value) {
        return "not there";
    }
    const Ref<ISequence> sequence = Cast<ISequence>(value->GetObject());
    if (!sequence) {
        return value->IsNone() ? "none" : value->ToString();
    }
    List<std::string> elements;
    for (const Value& element : sequence->Elements()) {
        elements.Add(Describe(element));
    }
    return Format("[{0}]", Join(elements, ", "));
}

Comparison Comparison::Take(Words& words) {
    const Comparison comparison{words.Take(), words.Take(), words.Take()};
    if (!List<std::string_view>{"==", "!=", "<", "<=", ">", ">=", "contains"}.Contains(comparison.sign)) {
        throw Failure(Format("\"{0}\" is no comparison", comparison.sign));
    }
    return comparison;
}

bool Comparison::Holds() const {
    const std::optional<Value> value = Evaluate(path);
    if (!value) {
        return false;
    }
    const std::string expected = Expected();
    if (sign == "contains") {
        return Contains(Describe(value), expected);
    }
    const std::partial_ordering order = Compare(*value, expected);
    if (sign == "!=") {
        return order != 0;
    }
    return (order == 0 && sign.ends_with('=')) || (order < 0 && sign[0] == '<') || (order > 0 && sign[0] == '>');
}

std::string Comparison::Expected() const {
    return wanted.starts_with('$') ? Describe(Evaluate(std::string_view(wanted).substr(1))) : wanted;
}

std::string Comparison::Complaint() const {
    const std::string other = wanted.starts_with('$') ? Format(", {0} is {1}", wanted.substr(1), Expected()) : "";
    return Format("{0} is {1}{2}", path, Describe(Evaluate(path)), other);
}

} // namespace ostrel::driver
