#pragma once

#include "engine/ui/InputField.h"
#include "framework/binding/Binder.h"

namespace ostrel {

class Dropdown;
class Slider;

/// Base of the binders whose control also writes back to the model, and so needs a property with a setter.
class EditBinder : public Binder {
protected:
    /// Binds a property of `target`, and writes it back whenever `edited` is raised.
    template <class EditEvent>
    void BindValue(const std::string& path, Object& target, std::string_view targetPath, EditEvent& edited) {
        valueBinding = Bind(New<Binding>(path, &target, targetPath));
        edited.Add(this, &EditBinder::OnEdited);
    }

    /// Writes the control's value to the model, once the binder has started.
    void WriteBack();

    Weak<Binding> valueBinding;
    /// Set while the binder sets the control itself: what the control does then is no edit.
    bool settingControl = false;

private:
    void OnStart() override;
    void OnEdited();

    /// Showing the first value is no edit.
    bool listening = false;
};

/// The normalised position of a scroll view.
class ScrollViewBinder : public EditBinder {
    OSTREL_OBJECT(ScrollViewBinder, EditBinder)
private:
    void CreateBinding() override;

    std::string path;
};

class ScrollbarBinder : public EditBinder {
    OSTREL_OBJECT(ScrollbarBinder, EditBinder)
private:
    void CreateBinding() override;

    std::string path;
};

/// One model notification may move both limits and the value: a limit takes the other one and the value as the model
/// has them now, so that the model's value is kept whenever the new range holds it.
class SliderBinder : public EditBinder {
    OSTREL_OBJECT(SliderBinder, EditBinder)
public:
    void SetMinValue(float limit);
    void SetMaxValue(float limit);

private:
    void CreateBinding() override;
    void MoveLimit(void (Slider::*set)(float), float limit);

    std::string valuePath;
    std::string minValuePath;
    std::string maxValuePath;
    Weak<Slider> target;
    Weak<Binding> minBinding;
    Weak<Binding> maxBinding;
};

class ToggleBinder : public EditBinder {
    OSTREL_OBJECT(ToggleBinder, EditBinder)
private:
    void CreateBinding() override;

    std::string path;
};

class DropdownBinder : public EditBinder {
    OSTREL_OBJECT(DropdownBinder, EditBinder)
public:
    void SetStringOptions(List<std::string> options);

private:
    void CreateBinding() override;

    std::string valuePath;
    std::string stringOptionsPath;
    Weak<Dropdown> target;
};

class TextInputBinder : public EditBinder {
    OSTREL_OBJECT(TextInputBinder, EditBinder)
public:
    OSTREL_NESTED_ENUM(UpdateSourceTrigger, ValueChanged, EditEnd);
    /// What the property at `validateInputPath` holds; see `InputField::Validate`.
    using Validator = decltype(InputField::Validate)::Handler;

    std::string Text() const { return target->Text(); }
    void SetText(std::string_view value) { target->SetText(value); }
    void SetValidateInput(const Value& callback);

private:
    void CreateBinding() override;

    std::string textPath;
    std::string validateInputPath;
    UpdateSourceTrigger updateSourceTrigger = UpdateSourceTrigger::ValueChanged;
    Weak<InputField> target;
    Validator validator;
};

} // namespace ostrel
