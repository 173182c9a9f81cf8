#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace ostrel {

OSTREL_ENUM(MessageBoxResult, None, Yes, No, Cancel);

/// What one opening of a message box shows, and who hears the answer.
struct MessageBoxArgs {
    using ResultCallback = Callback<void(MessageBoxResult)>;

    std::string noText{};
    std::string yesText{};
    std::string titleText{};
    std::string messageText{};
    std::string frameBgName{};
    std::string iconBgName{};
    std::string iconName{};
    std::string level{};
    std::string count{};
    std::string iconObjectName{};
    std::string iconObjectDesc{};
    bool onlyYesButton = false;
    /// Runs while the box is still on the stack.
    ResultCallback resultCallback{};
    /// Runs once it has left the stack, and so is the place to open the next box.
    ResultCallback delayedCallback{};
    /// Runs in place of the two when the box cannot be loaded.
    Action failedCallback{};
    /// When given, the Yes button works only while it answers true.
    Callback<bool()> VerifyConfirm{};
    /// For the box's bindings, as "Context".
    Ref<Object> context{};
};

} // namespace ostrel
