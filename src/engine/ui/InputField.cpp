/*
 * Edits a line of text held as code points, so that the caret's index counts characters rather
 * than bytes. Keystrokes go through Insert and Apply, and their edits through Replace, which ends
 * in MoveCaret; that one brings the label, placeholder and caret up to date. A change is announced
 * only after this, and the end of editing once for each time it was on.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Reflect.h"
#include "engine/core/Strings.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/ui/Text.h"

namespace ostrel {

namespace {

constexpr double blinkSeconds = 1;

} // namespace

OSTREL_REFLECT(InputField) {
    type.Field("text", &Self::Text, [](Self& field, const std::string& text) { field.characters = DecodeUtf8(text); });
    OSTREL_FIELDS(characterLimit, label, placeholder, caret);
    OSTREL_READ_WRITE(Text);
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    PointerDispatcher::Instance().Pressed.Add(this, &InputField::OnPressAnywhere);
    MoveCaret(0);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

std::string InputField::Text() const {
    return EncodeUtf8(characters);
}

void InputField::SetText(std::string_view value) {
    Replace(DecodeUtf8(value).substr(0, characterLimit > 0 ? characterLimit : std::u32string::npos), caretIndex);
}

void InputField::BeginEditing() {
    editing = IsUsable();
    MoveCaret(INT32_MAX);
}

void InputField::EndEditing() {
    // The flag falls first, so a listener of EditEnded that ends the editing again sets off no
    // second event.
    if (std::exchange(editing, false)) {
        MoveCaret(0);
        EditEnded(Text());
    }
}

void InputField::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    editing = IsUsable();
    const LayoutRect& rect = label->Rectangle();
    const float x = rect.ScreenToLocal(event.position).x - rect.LocalRect().min.x;
    int index = 0;
    // The caret goes past each character whose middle lies left of the press. With characters 10
    // wide and x at 17, 0 + 10 and 10 + 20 are below 34 but 20 + 30 is not, so the index is 2.
    while (editing && index < std::ssize(characters) &&
           label->WidthOfFirst(index) + label->WidthOfFirst(index + 1) < 2 * x) {
        ++index;
    }
    MoveCaret(index);
}

void InputField::OnPressAnywhere(SceneObject* pressedObject) {
    if (!pressedObject || !pressedObject->IsWithin(Node())) {
        EndEditing();
    }
}

void InputField::OnUpdate() {
    if (!IsUsable()) {
        EndEditing();
    }
    for (const Keystroke& stroke : Input::Instance().Keystrokes()) {
        // Asked again for each stroke, since Enter, Escape or a listener may end the editing
        // midway; the strokes after that are dropped.
        if (!editing) {
            break;
        }
        for (const char32_t typed : DecodeUtf8(stroke.text)) {
            Insert(typed);
        }
        Apply(stroke.key);
    }
    // Counted from the caret's last move, so it shows for half a second after each one and does
    // not flicker during typing.
    const double blink = std::fmod(App().Time().Unscaled() - caretMoveTime, blinkSeconds);
    caret->Node().SetActive(editing && blink < blinkSeconds / 2);
}

void InputField::Insert(char32_t typed) {
    if (characterLimit > 0 && std::ssize(characters) >= characterLimit) {
        return;
    }
    const char32_t accepted = Validate.IsEmpty() ? typed : Validate(Text(), caretIndex, typed);
    // Drops control characters along with the validator's 0.
    if (accepted >= U' ') {
        Replace(std::u32string(characters).insert(caretIndex, 1, accepted), caretIndex + 1);
    }
}

void InputField::Apply(Key key) {
    switch (key) {
    case Key::Backspace:
        if (caretIndex > 0) {
            Replace(std::u32string(characters).erase(caretIndex - 1, 1), caretIndex - 1);
        }
        return;
    case Key::Delete:
        // At the end of the text this erases nothing, and Replace then announces no change.
        return Replace(std::u32string(characters).erase(caretIndex, 1), caretIndex);
    case Key::Left:
        return MoveCaret(caretIndex - 1);
    case Key::Right:
        return MoveCaret(caretIndex + 1);
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(INT32_MAX);
    case Key::Enter:
    case Key::Escape:
        return EndEditing();
    default:
        return;
    }
}

void InputField::Replace(std::u32string value, int newCaretIndex) {
    const bool differs = value != characters;
    characters = std::move(value);
    MoveCaret(newCaretIndex);
    if (differs) {
        Changed(Text());
    }
}

void InputField::MoveCaret(int index) {
    caretIndex = Clamp(index, 0, static_cast<int>(characters.size()));
    caretMoveTime = App().Time().Unscaled();
    // The label needs the new text before the width up to the caret is measured on it.
    label->SetText(Text());
    if (placeholder) {
        placeholder->SetActive(characters.empty());
    }

    // A long text slides left to keep the caret in view.
    const float x = label->WidthOfFirst(caretIndex);
    LayoutRect& rect = label->Rectangle();
    caret->SetAnchoredPosition({x, 0});
    // With a label 100 wide, a caret 2 wide and x at 130, the label moves to -32 and the caret
    // ends at its parent's right edge; at 50 it stays at 0.
    rect.SetAnchoredPosition({std::min(rect.Size().x - caret->Size().x - x, 0.0f), 0});
}

} // namespace ostrel
