/*
 * Unfolds a list by copying `item` once per option, and folds it by destroying those rows. A row's
 * click goes through `Choose` to `SetValue`, which updates the label before it tells listeners.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Reflect.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace ostrel {

OSTREL_REFLECT(Dropdown) {
    OSTREL_FIELDS(value, options, label, list, item);
    OSTREL_READ_WRITE(Value);
}

void Dropdown::OnCreate() {
    Button::OnCreate();
    PointerDispatcher::Instance().Pressed.Add(this, &Dropdown::OnPressAnywhere);
    ShowValue();
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::SetValue(int index) {
    // Without options the index is kept as given, so it can be set ahead of them. With three
    // options, 7 becomes 2.
    const int allowed = options.IsEmpty() ? index : Clamp(index, 0, options.Count() - 1);
    if (std::exchange(value, allowed) != allowed) {
        ShowValue();
        Changed(value);
    }
}

void Dropdown::SetOptions(List<std::string> texts) {
    options = std::move(texts);
    // Open rows show the old texts and carry the old indices.
    Close();
    ShowValue();
}

void Dropdown::Click() {
    if (IsUsable()) {
        IsOpen() ? Close() : Open();
        Clicked();
    }
}

void Dropdown::Open() {
    for (int i = 0; i < options.Count(); ++i) {
        const Ref<SceneObject> row = item->Instantiate(item->Parent().Get());
        row->SetName(options[i]);
        row->SetActive(true);
        row->FindInChildren<Text>()->SetText(options[i]);
        const Ref<Toggle> toggle = row->Find<Toggle>();
        toggle->SetIsOn(i == value);
        toggle->Clicked.Add(this, [this, i] { Choose(i); });
        rows.Add(row);
    }
    list->SetActive(true);
}

void Dropdown::Close() {
    for (const Weak<SceneObject>& row : std::exchange(rows, {})) {
        // `Destroy` takes effect only at the end of the frame, so the row is switched off to
        // vanish now.
        row->SetActive(false);
        row->Destroy();
    }
    list->SetActive(false);
}

void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
}

void Dropdown::OnPressAnywhere(SceneObject* pressedObject) {
    // A press on the dropdown itself is left alone: closing here would make the click that follows
    // open the list again.
    if (!pressedObject || !pressedObject->IsWithin(Node())) {
        Close();
    }
}

void Dropdown::ShowValue() {
    label->SetText(options.HasIndex(value) ? options[value] : "");
}

} // namespace ostrel
