#pragma once
// A modal message with an OK button. Where no display can show one (headless runs), the
// text goes to standard error and the call returns as if OK had been pressed.
#include <functional>
#include <string>

namespace plat {

void ShowMessageBox(const char* text, const char* caption);

// Tests collect the boxes instead of showing them; an empty function restores the default.
using MessageBoxSink = std::function<void(const std::string& text, const std::string& caption)>;
void SetMessageBoxSink(MessageBoxSink sink);

} // namespace plat
