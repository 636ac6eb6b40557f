// SPDX-License-Identifier: MIT
#pragma once
// The plain message box: the application title as caption, the text, one OK button.

#include <QString>

namespace quolmar {

// Modal for the whole application and centred on the screen; returns when closed.
void ShowMessage(const QString& text);

}  // namespace quolmar
