// SPDX-License-Identifier: MIT
#include "Unit2.h"

#include <QKeyEvent>
#include <QUrl>

#include "AboutTexts.h"
#include "Announcement.h"
#include "DesignedSize.h"
#include "FramePlacement.h"
#include "ProgramInfo.h"
#include "Shell.h"
#include "ui_Unit2.h"

// A title bar with no buttons at all: Button1 is the way out.
TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    quolmar::KeepDesignedSize(this);
    // Where the frame opens: uic takes only the size from the form's geometry.
    quolmar::PlaceFrame(this, property("designedPosition").toPoint());

    // The texts that hold the build's facts, filled in as every shell's are.
    ui->Label1->setText(QString::fromUtf16(quolmar::Form2Texts::Label1));
    ui->Label3->setText(QString::fromUtf16(quolmar::Form2Texts::Label3));
    ui->Label3->setAccessibleDescription(HomePageAddress);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Read with the title as the window opens; from Qt 6.8 the texts are announced
    // instead (showEvent), since Orca 48 speaks a dialog's description twice
    // (ScreenReaderSpeech: "About from ..., opened with its texts and its button").
    setAccessibleDescription(Texts());
#endif

    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->Label3, &quolmar::TLinkLabel::clicked, this, &TForm2::Label3Click);
}

TForm2::~TForm2() = default;

void TForm2::Label3Click()
{
    quolmar::ShellOpen(this, QUrl(HomePageAddress));  // whether a browser opens is not ours to report
}

QString TForm2::Texts() const
{
    return ui->Label1->text() + "\n" + ui->Label2->text();
}

void TForm2::showEvent(QShowEvent* event)
{
    ui->Button1->setFocus();  // first in the tab order, every time the window opens
    QDialog::showEvent(event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    quolmar::Announce(this, Texts());  // heard after the title, as the window opens
#endif
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // There is no cancel button, so Esc closes nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
