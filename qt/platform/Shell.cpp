// SPDX-License-Identifier: MIT
#include "Shell.h"

#include <QDesktopServices>

namespace quolmar {

void ShellOpen(QWidget* owner, const QUrl& address)
{
    Q_UNUSED(owner);  // the desktop's opener (xdg-open) takes no owner window
    QDesktopServices::openUrl(address);
}

}  // namespace quolmar
