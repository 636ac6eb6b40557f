// SPDX-License-Identifier: MIT
#include "ModalWatcher.h"

#include <QAbstractButton>
#include <QMessageBox>

// Records the active modal window once, with its text and button captions if it is a message box,
// then hands it to `close_`.
void ModalWatcher::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || handled_.contains(modal))
        return;
    // Marked before `close_` runs, so a poll from a nested event loop skips it.
    handled_.append(modal);
    Seen seen{modal->metaObject()->className(), modal->windowTitle(), {}, {}, modal->font()};
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
    }
    seen_.push_back(seen);
    close_(modal);
}
