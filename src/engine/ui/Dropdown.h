#pragma once

#include "engine/ui/Button.h"

namespace ostrel {

class Text;

/// A button that shows one of several texts, and unfolds a list to choose another from.
class Dropdown final : public Button {
    OSTREL_OBJECT(Dropdown, Button)
public:
    /// The index of the chosen option.
    int Value() const { return value; }
    /// Clamped to the options, once there are any.
    void SetValue(int index);
    const List<std::string>& Options() const { return options; }
    /// Keeps the index; one that has no option shows nothing.
    void SetOptions(List<std::string> texts);

    bool IsOpen() const { return list->Active(); }
    void Click() override;

    Event<int> Changed;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Open();
    void Close();
    void Choose(int index);
    void OnPressAnywhere(SceneObject* pressedObject);
    void ShowValue();

    int value = 0;
    List<std::string> options;
    Weak<Text> label;
    /// Shown while it is open.
    Weak<SceneObject> list;
    /// An inactive toggle with a text, inside the list. It is copied beside itself for each option.
    Weak<SceneObject> item;

    List<Weak<SceneObject>> rows;
};

} // namespace ostrel
