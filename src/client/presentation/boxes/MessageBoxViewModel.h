/*
 * Holds the texts, flags and button handlers of a message box in a form that widgets can bind to.
 * Setters go through SetProperty with the property's name, which must match the name registered in
 * the reflection block. Show fills the properties, then a click hands the owner and the answer to
 * ClosingCallback, so the model itself closes nothing.
 */
#pragma once

#include "client/presentation/boxes/MessageBoxArgs.h"
#include "framework/binding/BindableObject.h"

namespace ostrel {

// A forward declaration is enough for the weak reference below, and MessageBoxItem itself holds
// this view model.
struct MessageBoxItem;

/// What the widgets of one message box bind to.
class MessageBoxViewModel : public BindableObject {
    OSTREL_OBJECT(MessageBoxViewModel, BindableObject)
public:
// Makes a getter and a setter for one text. #Name turns the macro argument into the property name,
// so OSTREL_BOX_TEXT(Level, level) gives Level(), SetLevel() and the name "Level".
#define OSTREL_BOX_TEXT(Name, member)                                                                                  \
    const std::string& Name() const {                                                                                  \
        return member;                                                                                                 \
    }                                                                                                                  \
    void Set##Name(std::string value) {                                                                                \
        SetProperty(member, std::move(value), #Name);                                                                  \
    }

    OSTREL_BOX_TEXT(TitleText, titleText)
    OSTREL_BOX_TEXT(MessageText, messageText)
    OSTREL_BOX_TEXT(YesText, yesText)
    OSTREL_BOX_TEXT(NoText, noText)
    OSTREL_BOX_TEXT(FrameBgName, frameBgName)
    OSTREL_BOX_TEXT(IconBgName, iconBgName)
    OSTREL_BOX_TEXT(IconName, iconName)
    OSTREL_BOX_TEXT(Level, level)
    OSTREL_BOX_TEXT(Count, count)
    OSTREL_BOX_TEXT(IconObjectName, iconObjectName)
    OSTREL_BOX_TEXT(IconObjectDesc, iconObjectDesc)
#undef OSTREL_BOX_TEXT

    bool OnlyYesButton() const {
        return onlyYesButton;
    }
    void SetOnlyYesButton(bool value) {
        SetProperty(onlyYesButton, value, "OnlyYesButton");
    }
    const Ref<Object>& Context() const {
        return context;
    }
    void SetContext(Ref<Object> value) {
        SetProperty(context, std::move(value), "Context");
    }
    /// Goes to 1 and at once back to 0 at each Yes, for views to react to.
    int ClickYesButton() const {
        return clickYesButton;
    }
    void SetClickYesButton(int value) {
        SetProperty(clickYesButton, value, "ClickYesButton");
    }

    /// Takes over all but the two result callbacks.
    void Show(const MessageBoxArgs& args);

    // A box without a VerifyConfirm is free to be confirmed. ClickYes does not ask again; the
    // check is tied to it where YesCommand is registered.
    bool CanClickYes() const {
        return !VerifyConfirm || VerifyConfirm();
    }
    void ClickYes();
    void ClickNo() {
        ClosingCallback(owner.GetObject(), MessageBoxResult::No);
    }

    Callback<void(Object*, MessageBoxResult)> ClosingCallback;
    Callback<bool()> VerifyConfirm;
    // Weak because the item holds a strong reference to this model, and two strong ones would keep
    // both alive.
    Weak<MessageBoxItem> owner;

private:
    std::string titleText;
    std::string messageText;
    std::string yesText;
    std::string noText;
    std::string frameBgName;
    std::string iconBgName;
    std::string iconName;
    std::string level;
    std::string count;
    std::string iconObjectName;
    std::string iconObjectDesc;
    bool onlyYesButton = false;
    Ref<Object> context;
    int clickYesButton = 0;
};

} // namespace ostrel
