#pragma once

#include "framework/binding/Binder.h"

namespace ostrel {

/// Base of the binders that switch objects on and off. One that sits on an inactive object never binds,
/// so a selector belongs on a parent of its targets.
class Selector : public Binder {
    OSTREL_OBJECT(Selector, Binder)
protected:
    using Targets = List<Weak<SceneObject>>;

    /// The objects that one value switches on.
    template <class T>
    struct Choice {
        T value{};
        Targets targets;
        OSTREL_STRUCT(value, targets)
    };

    /// Takes charge of these objects; each counts once, where it first appears.
    void Manage(const Targets& targets);
    /// Switches these on and all its other objects off.
    void Select(const Targets& chosen) const;

    std::string path;

private:
    Targets managed;
};

/// Base of the selectors with one list for yes and one for no.
class TwoWaySelector : public Selector {
    OSTREL_OBJECT(TwoWaySelector, Selector)
protected:
    Ref<Binding> BindAnswer(std::string_view targetPath);
    void Answer(bool yes) const { Select(yes != inverse ? targets : inverseTargets); }

private:
    bool inverse = false;
    Targets targets;
    Targets inverseTargets;
};

class BoolSelector : public TwoWaySelector {
    OSTREL_OBJECT(BoolSelector, TwoWaySelector)
public:
    void SetIsEnabled(bool value) { Answer(value); }

private:
    void CreateBinding() override { BindAnswer("IsEnabled"); }
};

/// Shows `targets` for a text that is empty or none.
class NullStringSelector : public TwoWaySelector {
    OSTREL_OBJECT(NullStringSelector, TwoWaySelector)
public:
    void SetStringValue(const std::string& value) { Answer(value.empty()); }

private:
    void CreateBinding() override { BindAnswer("StringValue"); }
};

/// Shows the targets of every configuration that passes. The configuration's value is on the left of the test:
/// with `Less`, those below the bound value pass.
class IntSelector : public Selector {
    OSTREL_OBJECT(IntSelector, Selector)
public:
    OSTREL_NESTED_ENUM(TestFunction, Never, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual, Always);
    using Config = Choice<int>;

    void SetIntValue(int value);

private:
    void CreateBinding() override;
    bool TestValue(int lhs, int rhs) const;

    TestFunction testFunction = TestFunction::Equal;
    List<Config> configs;
};

/// Shows the targets of the first configuration that has the text, or the enumeration member's name.
class StringSelector : public Selector {
    OSTREL_OBJECT(StringSelector, Selector)
public:
    using Config = Choice<OptionalString>;

    void SetStringValue(const OptionalString& value);

private:
    void CreateBinding() override;

    List<Config> configs;
};

} // namespace ostrel
