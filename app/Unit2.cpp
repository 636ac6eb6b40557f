// SPDX-License-Identifier: MIT
#include "Unit2.h"

#include <QKeyEvent>
#include <QUrl>

#include "DesignedSize.h"
#include "ProgramInfo.h"
#include "Shell.h"
#include "ui_Unit2.h"

namespace {

// Where the window's frame opens; uic takes only the size from the form's geometry.
constexpr QPoint DesignedPosition{510, 251};

}  // namespace

// A title bar with no buttons at all: Button1 is the way out.
TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    quolmar::KeepDesignedSize(this);
    quolmar::PlaceFrame(this, DesignedPosition);

    // The form holds the texts; the facts in them come from the build.
    ui->Label1->setText(ui->Label1->text().arg(ProgramVersion));
    ui->Label3->setText(ui->Label3->text().arg(HomePageAddress));
    ui->Label3->setAccessibleDescription(HomePageAddress);
    // A screen reader reads a dialog's description with its title as it opens.
    setAccessibleDescription(ui->Label1->text() + "\n" + ui->Label2->text());

    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->Label3, &quolmar::TLinkLabel::clicked, this, &TForm2::Label3Click);
}

TForm2::~TForm2() = default;

void TForm2::Label3Click()
{
    quolmar::ShellOpen(this, QUrl(HomePageAddress));  // whether a browser opens is not ours to report
}

void TForm2::showEvent(QShowEvent* event)
{
    ui->Button1->setFocus();  // first in the tab order, every time the window opens
    QDialog::showEvent(event);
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
