#pragma once

#include "engine/ui/InputField.h"
#include "framework/binding/Binder.h"

namespace ostrel {

class Dropdown;

/// Base of the binders whose control also writes back to the model, and so needs a property with a setter.
class EditBinder : public Binder {
protected:
    /// Binds a property of `target`, and writes it back whenever `edited` is raised.
    template <class EditEvent>
    void BindValue(const std::string& path, Object& target, std::string_view targetPath, EditEvent& edited) {
        valueBinding = Bind(New<Binding>(path, &target, targetPath));
        edited.Add(this, &EditBinder::OnEdited);
    }

private:
    void OnStart() override;
    void OnEdited();

    Weak<Binding> valueBinding;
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

class SliderBinder : public EditBinder {
    OSTREL_OBJECT(SliderBinder, EditBinder)
private:
    void CreateBinding() override;

    std::string valuePath;
    std::string minValuePath;
    std::string maxValuePath;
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
