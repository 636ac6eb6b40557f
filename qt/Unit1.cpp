// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <algorithm>

#include "Announcement.h"
#include "Composition.h"
#include "DesignedSize.h"
#include "DesktopSettings.h"
#include "FramePlacement.h"
#include "HeartAnimation.h"
#include "LabelFocus.h"
#include "Press.h"
#include "ShowMessage.h"
#include "Unit2.h"
#include "ui_Unit1.h"

namespace {

QString FromUtf16(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The text as Qt holds it, UTF-16, which the engine takes as it is.
std::u16string_view Utf16(const QString& text)
{
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    // Minimize and close, no maximize.
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TForm1>()), Timer1(this)
{
    ui->setupUi(this);
    // The working, reached from the keyboard after the button while there is one.
    label3Focus_ = new quolmar::TLabelFocus(ui->Label3);
    setTabOrder(ui->Button1, ui->Label3);
    quolmar::TComposition::Instance();  // watching the fields' compositions from the first key
    for (QLineEdit* edit : {ui->Edit1, ui->Edit2})
        edit->setMaxLength(static_cast<int>(quolmar::NameCapacity));
    // Not resizable: the designed client area plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    quolmar::KeepDesignedSize(this);
    // Where the frame opens: uic takes only the size from the form's geometry.
    quolmar::PlaceFrame(this, property("designedPosition").toPoint());

    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->x1, &QAction::triggered, this, &TForm1::x1Click);
    connect(ui->a1, &QAction::triggered, this, &TForm1::a1Click);

    Timer1.setObjectName("Timer1");
    Timer1.setInterval(quolmar::HeartTickInterval);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1.start();
}

TForm1::~TForm1() = default;

void TForm1::Button1Click()
{
    // What the input method is composing is what the field shows: it goes
    // into the field first, whatever pressed (a screen reader's press leaves
    // the focus, and the composition, where they are).
    quolmar::TComposition::Instance().Finish();
    const quolmar::Press press = quolmar::PressButton(Utf16(ui->Edit1->text()), Utf16(ui->Edit2->text()));
    ui->Label3->setText(FromUtf16(press.text));
    SetWorking(FromUtf16(press.working));
    quolmar::Announce(this, QString());  // the same verdict again is news too
    if (!press.text.empty())
        quolmar::Announce(this, ui->Label3->text());  // heard where it is not seen
    ui->Image1->setVisible(press.heartShown);  // where it was last: the heart is never moved back
    if (press.heartRestarted)
        heartTicks_ = 0;
    if (!press.message.empty())
        quolmar::ShowMessage(FromUtf16(press.message));
}

void TForm1::SetWorking(const QString& working)
{
    ui->Label3->setAccessibleDescription(working);
    label3Focus_->SetReachable(!working.isEmpty());
    if (!Qt::mightBeRichText(working)) {  // as text, at its own width, wrapped only where wider than the screen
        ui->Label3->setToolTip(working);
        return;
    }
    // Typed text that looks like markup to a tooltip goes as text all the same,
    // every space kept: on its lines where they fit the screen (rich text
    // wrapped otherwise takes a narrow width of its own choosing).
    const QFontMetrics metrics(QToolTip::font());
    const int room = ui->Label3->screen()->availableGeometry().width() - 2 * metrics.height();
    int widest = 0;
    for (const QString& line : working.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    ui->Label3->setToolTip(QString("<p style=\"white-space: %1\">").arg(widest <= room ? "pre" : "pre-wrap") +
                           working.toHtmlEscaped() + "</p>");
}

void TForm1::Timer1Timer()
{
    // For a user who asks the desktop for less motion, the heart stays where it appears.
    if (!ui->Image1->isVisibleTo(this) || quolmar::TDesktopSettings::Instance().LessMotion())
        return;
    const quolmar::HeartPosition heart = quolmar::NextHeartPosition({ui->Image1->x(), heartTicks_});
    heartTicks_ = heart.ticks;
    ui->Image1->move(heart.left, ui->Image1->y());
}

void TForm1::x1Click()
{
    QCoreApplication::quit();
}

void TForm1::a1Click()
{
    if (!aboutForm_)
        return;
    // Kept over this window by the desktop, which on Wayland places both.
    aboutForm_->createWinId();
    aboutForm_->windowHandle()->setTransientParent(windowHandle());
    aboutForm_->exec();  // modal; what it returns means nothing here
}
