#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"

namespace ostrel {

class Text;

/// One line of text that the player edits, from a press on it until Enter, Escape or a press elsewhere.
class InputField final : public Selectable {
    OSTREL_OBJECT(InputField, Selectable)
public:
    std::string Text() const;
    void SetText(std::string_view value);

    bool IsEditing() const { return editing; }
    void BeginEditing();
    void EndEditing();

    void OnPointerDown(PointerEvent& event) override;

    Event<const std::string&> Changed;
    Event<const std::string&> EditEnded;
    /// Given the text, the caret's index and a typed character, answers the character to insert, or 0 for none.
    ResultEvent<char32_t, const std::string&, int, char32_t> Validate;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPressAnywhere(SceneObject* pressedObject);

    void Insert(char32_t typed);
    void Apply(Key key);
    void Replace(std::u32string value, int newCaretIndex);
    void MoveCaret(int index);

    std::u32string characters;
    /// Zero sets none.
    int characterLimit = 0;
    /// Left-aligned and filling its parent, which clips it.
    Weak<ostrel::Text> label;
    /// Shown while it is empty.
    Weak<SceneObject> placeholder;
    /// A child of the label, anchored at its left.
    Weak<LayoutRect> caret;

    bool editing = false;
    int caretIndex = 0;
    double caretMoveTime = 0;
};

} // namespace ostrel
