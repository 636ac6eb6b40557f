#include "ShowMessage.h"

#include <QMessageBox>

#include "Application.h"

namespace quolmar {

void ShowMessage(const QString& text)
{
    // No parent: a parentless dialog is centred on the screen, not on a window.
    QMessageBox box(QMessageBox::NoIcon, TApplication::Title(), text, QMessageBox::Ok);
    box.setObjectName("ShowMessage");
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace quolmar
