#include "Unit2.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

#include "Shell.h"
#include "ui_Unit2.h"

TForm2::TForm2(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    // A title bar with no buttons at all: Button1 is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    move(property("designedPosition").toPoint());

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
