#include "ShowMessage.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "Application.h"

namespace quolmar {

namespace {

// Room the title bar needs beside the caption: icon, buttons and margins.
constexpr int TitleBarExtra = 120;

}  // namespace

void ShowMessage(const QString& text)
{
    // No parent: a parentless dialog is centred on the screen, not on a window.
    QMessageBox box(QMessageBox::NoIcon, TApplication::Title(), text, QMessageBox::Ok);
    box.setObjectName("ShowMessage");
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain text button, whatever the theme
    // A message box sizes itself to its text alone; make it wide enough for the
    // caption too, so the program's title is never cut short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + TitleBarExtra;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}

}  // namespace quolmar
