/*
 * Binds controls that the user can change, so that values travel both ways. Each binder names the
 * property and the event of its control to BindValue, and WriteBack sends the control's value to
 * the source through valueBinding. Two flags hold this back: listening until the start is over,
 * and settingControl while a slider's limits are being moved. The slider needs this because its
 * range and value arrive separately but depend on each other.
 */
#include "framework/binders/EditBinders.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace ostrel {

void EditBinder::OnStart() {
    Binder::OnStart();
    // Set last, so that changes made during Binder::OnStart are not written back over the source.
    listening = true;
}

void EditBinder::OnEdited() {
    // Changes that MoveLimit causes itself are not edits by the user.
    if (!settingControl) {
        WriteBack();
    }
}

void EditBinder::WriteBack() {
    if (listening && valueBinding && valueBinding->IsBound()) {
        valueBinding->UpdateSource();
    }
}

OSTREL_REFLECT(ScrollViewBinder) {
    OSTREL_FIELDS(path);
}

void ScrollViewBinder::CreateBinding() {
    if (const auto view = RequireControl<ScrollView>()) {
        BindValue(path, *view, "NormalizedPosition", view->Changed);
    }
}

OSTREL_REFLECT(ScrollbarBinder) {
    OSTREL_FIELDS(path);
}

void ScrollbarBinder::CreateBinding() {
    if (const auto bar = RequireControl<Scrollbar>()) {
        BindValue(path, *bar, "Value", bar->Changed);
    }
}

OSTREL_REFLECT(SliderBinder) {
    OSTREL_FIELDS(valuePath, minValuePath, maxValuePath);
    OSTREL_WRITE_ONLY(MinValue, MaxValue);
}

void SliderBinder::CreateBinding() {
    target = RequireControl<Slider>();
    if (target) {
        if (!minValuePath.empty()) {
            minBinding = Bind(minValuePath, "MinValue");
        }
        if (!maxValuePath.empty()) {
            maxBinding = Bind(maxValuePath, "MaxValue");
        }
        BindValue(valuePath, *target, "Value", target->Changed);
    }
}

void SliderBinder::SetMinValue(float limit) {
    MoveLimit(&Slider::SetMinValue, limit);
}

void SliderBinder::SetMaxValue(float limit) {
    MoveLimit(&Slider::SetMaxValue, limit);
}

void SliderBinder::MoveLimit(void (Slider::*set)(float), float limit) {
    // The UpdateTarget calls below come back here through SetMinValue and SetMaxValue. The flag is
    // then already set, so these inner calls just set their limit and do not start over.
    if (std::exchange(settingControl, true)) {
        return ((*target).*set)(limit);
    }
    // Fetches both limits anew, so the range is not half old. If 0 to 10 becomes 20 to 30 and the
    // minimum arrives first, the maximum is already 30 when the value 25 is read again. A limit
    // without a path has no binding and is skipped.
    for (const Weak<Binding>& other : {minBinding, maxBinding}) {
        if (other && other->IsBound()) {
            other->UpdateTarget();
        }
    }
    // This limit last, as it is the one that moved; then the value, clamped only by the range as it is now.
    ((*target).*set)(limit);
    if (valueBinding && valueBinding->IsBound()) {
        valueBinding->UpdateTarget();
    }
    settingControl = false;
    // The new range may have clamped the value, and OnEdited kept quiet meanwhile, so the source
    // is told now.
    WriteBack();
}

OSTREL_REFLECT(ToggleBinder) {
    OSTREL_FIELDS(path);
}

void ToggleBinder::CreateBinding() {
    if (const auto toggle = RequireControl<Toggle>()) {
        BindValue(path, *toggle, "IsOn", toggle->Changed);
    }
}

OSTREL_REFLECT(DropdownBinder) {
    OSTREL_FIELDS(valuePath, stringOptionsPath);
    OSTREL_WRITE_ONLY(StringOptions);
}

void DropdownBinder::CreateBinding() {
    target = RequireControl<Dropdown>();
    if (target) {
        BindIfSet(stringOptionsPath, *this, "StringOptions");
        BindValue(valuePath, *target, "Value", target->Changed);
    }
}

void DropdownBinder::SetStringOptions(List<std::string> options) {
    target->SetOptions(std::move(options));
}

OSTREL_REFLECT(TextInputBinder) {
    OSTREL_FIELDS(textPath, validateInputPath, updateSourceTrigger);
    OSTREL_READ_WRITE(Text);
    OSTREL_WRITE_ONLY(ValidateInput);
}

void TextInputBinder::CreateBinding() {
    target = RequireControl<InputField>();
    if (!target) {
        return;
    }
    const bool atEnd = updateSourceTrigger == UpdateSourceTrigger::EditEnd;
    // The choice of event decides when the source is updated: once an edit ends, or at every
    // change. The binding goes through this binder's own Text property.
    BindValue(textPath, *this, "Text", atEnd ? target->EditEnded : target->Changed);
    if (!validateInputPath.empty()) {
        Bind(validateInputPath, "ValidateInput", ControlFlags::ResetTargetValue);
    }
}

void TextInputBinder::SetValidateInput(const Value& callback) {
    if (!target) {
        return;
    }
    // The former validator goes first, so at most one from this binder is attached. An empty
    // callback then leaves none, without an error.
    target->Validate.Remove(std::exchange(validator, nullptr));
    // Only a boxed Validator is accepted; anything else that is not empty is logged.
    if (const auto given = Cast<Boxed<Validator>>(callback.GetObject())) {
        validator = given->content;
        target->Validate.Add(validator);
    } else if (!callback.IsNone()) {
        Log::ErrorAt(&Node(), "{0} cannot validate input", callback);
    }
}

} // namespace ostrel
