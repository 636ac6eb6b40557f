#include "Unit2.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

#include "DesignedSize.h"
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
    move(DesignedPosition);  // the frame's position, as a window manager places it

    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
    ui->Label3->installEventFilter(this);
}

TForm2::~TForm2() = default;

void TForm2::Label3Click()
{
    quolmar::ShellOpen(this, QUrl(HomePageAddress));  // whether a browser opens is not ours to report
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Label3 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        ui->Label3->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        Label3Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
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
