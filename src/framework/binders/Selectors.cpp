/*
 * Switches objects on and off by a bound value. While it creates its binding, a selector hands its
 * configured objects to Manage; the setter named in the binding then finds the ones that the value
 * chooses and passes them to Select. Select sets the state of every managed object that still
 * exists and leaves others alone, even when they are chosen.
 */
#include "framework/binders/Selectors.h"

#include "engine/core/Reflect.h"
#include "framework/binding/BindingUtility.h"

namespace ostrel {

OSTREL_REFLECT(Selector) {
    OSTREL_FIELDS(path);
}

void Selector::Manage(const Targets& targets) {
    for (const Weak<SceneObject>& target : targets) {
        if (!managed.Contains(target)) {
            managed.Add(target);
        }
    }
}

void Selector::Select(const Targets& chosen) const {
    for (const Weak<SceneObject>& target : managed) {
        if (target) {
            BindingUtility::SetObjectActive(*target, chosen.Contains(target));
        }
    }
}

OSTREL_REFLECT(TwoWaySelector) {
    OSTREL_FIELDS(inverse, targets, inverseTargets);
}

Ref<Binding> TwoWaySelector::BindAnswer(std::string_view targetPath) {
    // Both lists must be managed before the first value arrives, or Select would not reach them.
    // An object in both lists stays on for either answer.
    Manage(targets);
    Manage(inverseTargets);
    return Bind(path, targetPath);
}

OSTREL_REFLECT(BoolSelector) {
    OSTREL_WRITE_ONLY(IsEnabled);
}

OSTREL_REFLECT(NullStringSelector) {
    OSTREL_WRITE_ONLY(StringValue);
}

OSTREL_REFLECT(IntSelector) {
    OSTREL_FIELDS(testFunction, configs);
    OSTREL_WRITE_ONLY(IntValue);
}

void IntSelector::CreateBinding() {
    for (const Config& config : configs) {
        Manage(config.targets);
    }
    Bind(path, "IntValue");
}

void IntSelector::SetIntValue(int value) {
    // The choices of all passing configurations are joined before the one call to Select; a call
    // for each would switch off what the one before had switched on. With `Less` and a bound value
    // of 3, configurations 1 and 2 pass and 5 does not.
    Targets chosen;
    for (const Config& config : configs) {
        if (TestValue(config.value, value)) {
            chosen.AddRange(config.targets);
        }
    }
    Select(chosen);
}

bool IntSelector::TestValue(int lhs, int rhs) const {
    switch (testFunction) {
    case TestFunction::Never:
        return false;
    case TestFunction::Less:
        return lhs < rhs;
    case TestFunction::LessEqual:
        return lhs <= rhs;
    case TestFunction::Greater:
        return lhs > rhs;
    case TestFunction::GreaterEqual:
        return lhs >= rhs;
    case TestFunction::Equal:
        return lhs == rhs;
    case TestFunction::NotEqual:
        return lhs != rhs;
    case TestFunction::Always:
        return true;
    }
    Log::ErrorAt(&Node(), "Unsupported function {0}", testFunction);
    return false;
}

OSTREL_REFLECT(StringSelector) {
    OSTREL_FIELDS(configs);
    OSTREL_WRITE_ONLY(StringValue);
}

void StringSelector::CreateBinding() {
    for (const Config& config : configs) {
        Manage(config.targets);
    }
    Bind(path, "StringValue");
}

void StringSelector::SetStringValue(const OptionalString& value) {
    Select(configs.FirstWhere([&](const Config& config) { return config.value == value; }).targets);
}

} // namespace ostrel
