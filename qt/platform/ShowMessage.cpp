// SPDX-License-Identifier: MIT
#include "ShowMessage.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QWindow>

#include <algorithm>

#include "Application.h"
#include "DesignedSize.h"

namespace quolmar {

namespace {

// Room a title bar needs beside the caption: icon, three buttons and margins,
// and the least size of its type, whoever draws it (a window manager, or Qt
// itself on Wayland).
constexpr int TitleBarExtra = 150;
constexpr int TitleBarFontPixels = 16;

// The window manager's frame around a window, as another window of ours wears it;
// before any is framed, none.
QMargins KnownFrameMargins()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (const QWindow* window : windows)
        if (window->isVisible() && !window->frameMargins().isNull())
            return window->frameMargins();
    return {};
}

constexpr char MessageBoxName[] = "ShowMessage";

// The window the box is over: the active one, else any shown (a desktop may not
// have activated ours yet).
QWidget* Owner()
{
    if (QWidget* window = QApplication::activeWindow())
        return window;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window->isVisible())
            return window;
    return nullptr;
}

class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override
    {
        // A box fixes its size again on every layout request, and a compositor that
        // maximizes it disconnects a box that shrinks back before it is let go
        // (wayland_tests_on_weston: dialogsStayOverTheMainWindowAndSurviveMaximize).
        if (event->type() == QEvent::LayoutRequest && MaximizedOrAsked(this))
            return QDialog::event(event);
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            KeepDesignedSize(this);  // the box has just fixed its size anew
        return handled;
    }

    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sizes the box to its text
        KeepDesignedSize(this);
        // Centred frame and all, where Qt's own guess leaves it above the centre.
        // The box is a native window by now: place its client area inside the
        // frame the window manager gives the program's other windows.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            const QMargins frame = KnownFrameMargins();
            const QSize outer = size().grownBy(frame);
            move(area.x() + (area.width() - outer.width()) / 2 + frame.left(),
                 area.y() + (area.height() - outer.height()) / 2 + frame.top());
        }
    }

};

// The box to a screen reader: a dialog whose description is its text, as the
// page's message is. As an alert, Orca 43 reads an alert's every label and then
// its description, and said the text twice; Orca 48 reads only the description
// of either (ScreenReaderSpeech and WebPageSpeechIn*, tests/screen-reader.py:
// "the empty-name message, its text once").
QAccessibleInterface* MessageBoxAccessible(const QString&, QObject* object)
{
    auto* box = qobject_cast<QMessageBox*>(object);
    if (box && box->objectName() == MessageBoxName)
        return new QAccessibleWidget(box, QAccessible::Dialog);
    return nullptr;
}

}  // namespace

void ShowMessage(const QString& text)
{
    static const bool accessibleAsDialog = (QAccessible::installFactory(MessageBoxAccessible), true);
    (void)accessibleAsDialog;
    // Owned by the active window, so that a compositor keeps it over that window;
    // placed at the screen's centre all the same.
    MessageBox box(QMessageBox::NoIcon, TApplication::Title(), text, QMessageBox::Ok, Owner());
    box.setObjectName(MessageBoxName);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain text button, whatever the theme
    // A screen reader reads a box's text as it opens: Orca 43 from its labels,
    // Orca 48 from its description alone (it passes over labels of fewer than
    // three words, which is every Chinese text). Kept by the same check.
    box.setAccessibleDescription(text);
    // A message box sizes itself to its text alone; make it wide enough for the
    // caption too, so the program's title is never cut short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setPixelSize(std::max(titleFont.pixelSize(), TitleBarFontPixels));
        const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarExtra;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}

}  // namespace quolmar
