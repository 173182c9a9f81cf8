/*
 * Fills the view model of one message box and answers its buttons. The registered properties and
 * commands are what widgets reach by name; Show copies the opening arguments in, and ClickYes or
 * ClickNo passes the answer to ClosingCallback.
 */
#include "client/presentation/boxes/MessageBoxViewModel.h"

#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"

namespace ostrel {

OSTREL_REFLECT(MessageBoxViewModel) {
    OSTREL_READ_WRITE(TitleText, MessageText, YesText, NoText, FrameBgName, IconBgName, IconName, Level, Count,
                      IconObjectName, IconObjectDesc, OnlyYesButton, Context, ClickYesButton);
    AddCommand(type, "YesCommand", &Self::ClickYes, &Self::CanClickYes);
    AddCommand(type, "NoCommand", &Self::ClickNo);
}

void MessageBoxViewModel::Show(const MessageBoxArgs& args) {
    SetTitleText(args.titleText);
    SetMessageText(args.messageText);
    SetYesText(args.yesText);
    SetNoText(args.noText);
    SetFrameBgName(args.frameBgName);
    SetIconBgName(args.iconBgName);
    SetIconName(args.iconName);
    SetLevel(args.level);
    SetCount(args.count);
    SetIconObjectName(args.iconObjectName);
    SetIconObjectDesc(args.iconObjectDesc);
    VerifyConfirm = args.VerifyConfirm;
    SetOnlyYesButton(args.onlyYesButton);
    SetContext(args.context);
}

// The counter rests at 0, so one click takes it 0, 1, 0, and the next click is again a change that
// views can see. The pulse comes before ClosingCallback, so views get it before the box starts to
// close.
void MessageBoxViewModel::ClickYes() {
    SetClickYesButton(clickYesButton + 1);
    SetClickYesButton(0);
    ClosingCallback(owner.GetObject(), MessageBoxResult::Yes);
}

} // namespace ostrel
