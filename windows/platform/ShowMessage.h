// SPDX-License-Identifier: MIT
#pragma once
// The standard message box: the program's title as its caption, one OK button.

namespace quolmar {

// Modal to the active window, centred on the screen; returns when it is answered.
void ShowMessage(const wchar_t* text);

}  // namespace quolmar
