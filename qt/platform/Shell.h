// SPDX-License-Identifier: MIT
#pragma once
// Hands an address to the desktop, which opens it in the user's browser.

#include <QUrl>

class QWidget;

namespace quolmar {

// Like the shell's "open": asks and does not wait; nothing is reported when no
// browser opens. The owner is the window the request comes from.
void ShellOpen(QWidget* owner, const QUrl& address);

}  // namespace quolmar
