#pragma once

#include <string>

/// The desktop's clipboard. Without a display, the text stays inside this run of the program.
namespace ostrel::Clipboard {

std::string Text();
void SetText(const std::string& text);

} // namespace ostrel::Clipboard
