// SPDX-License-Identifier: MIT
// The windows as a user with low vision meets them, following what the desktop
// asks: high contrast from the settings portal (changed while the program runs),
// from KDE's colour scheme and from GTK's theme; less motion from the portal.
// And, in the skin, every text legible and the focus seen. Run by
// tests/qt/desktop-settings on an X display and a session bus of its own, with
// the test's own settings portal there (settings_portal). Measured from the
// windows' pixels (Pixels.h).
#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

#include "DesktopSettings.h"
#include "Pixels.h"
#include "ProgramWindows.h"

namespace {

// Changes a setting on the test's portal, as the desktop does while the
// program runs. Its news may arrive while the call waits for its answer.
void SetPortal(const QString& group, const QString& key, const QVariant& value)
{
    QDBusMessage set = QDBusMessage::createMethodCall("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                                      "example.kelvarun.quolmar.TestPortal", "Set");
    set << group << key << QVariant::fromValue(QDBusVariant(value));
    QDBusConnection::sessionBus().call(set);
}

}  // namespace

class DesktopSettingsTest : public QObject, ProgramWindows {
    Q_OBJECT

    QColor Background() const
    {
        return form1->centralWidget()->grab().toImage().pixelColor(2, 2);
    }

    void CheckTexts(const char* state, double least)
    {
        auto* label1 = form1->findChild<QLabel*>("Label1");
        auto* button1 = form1->findChild<QPushButton*>("Button1");
        const double label = TextContrast(label1, [&](const QString& t) { label1->setText(t); }, label1->text());
        const double button = TextContrast(button1, [&](const QString& t) { button1->setText(t); }, button1->text());
        qInfo("%s: 你的姓名: %.2f:1, the button %.2f:1, the background %s", state, label, button,
              qPrintable(Background().name()));
        QVERIFY2(label >= least && button >= least, state);
    }

    // The heart after the built-in pair, and where it is after `ticks` ticks.
    int HeartAfter(int ticks)
    {
        form1->findChild<QLineEdit*>("Edit1")->setText("Tarvel");
        form1->findChild<QLineEdit*>("Edit2")->setText("Mirenna");
        form1->Button1Click();
        auto* heart = form1->findChild<QLabel*>("Image1");
        const int before = heart->x();
        for (int i = 0; i < ticks; ++i)
            form1->Timer1Timer();
        return before - heart->x();
    }

private slots:
    void init() { QVERIFY(CreateWindows()); }
    void cleanup() { DestroyWindows(); }

    // Every text at least 4.5:1 against what is behind it: opened, a verdict,
    // the menu bar, an open menu, About.
    void textsLegible()
    {
        auto check = [](QWidget* widget, const std::function<void(const QString&)>& setText, const QString& text,
                        const char* what) {
            const double ratio = TextContrast(widget, setText, text);
            qInfo("%s: %.2f:1", what, ratio);
            QVERIFY2(ratio >= 4.5, what);
        };
        auto labelText = [&](const char* name, const char* what) {
            auto* label = form1->findChild<QLabel*>(name);
            check(label, [&](const QString& t) { label->setText(t); }, label->text(), what);
        };
        labelText("Label1", "你的姓名:");
        labelText("Label2", "别人的姓名:");
        labelText("Label3", "the result line's prompt");
        auto* button1 = form1->findChild<QPushButton*>("Button1");
        check(button1, [&](const QString& t) { button1->setText(t); }, button1->text(), "the button");
        form1->findChild<QLineEdit*>("Edit1")->setText("张三");
        form1->findChild<QLineEdit*>("Edit2")->setText("李四");
        form1->Button1Click();
        labelText("Label3", "a verdict");
        for (QAction* menu : form1->menuBar()->actions()) {
            const QString title = menu->text();
            check(form1->menuBar(), [&](const QString& t) { menu->setText(t.isEmpty() ? QString(" ") : t); }, title,
                  "a menu's title");
            // Open, its command the keyboard is on, in the highlight. On
            // Wayland a menu opens from a user's own click or key, which a
            // test's synthetic events are not (sway then left it unshown,
            // on two cores): measured on X11.
            if (QGuiApplication::platformName() == "wayland")
                continue;
            QMenu* popup = menu->menu();
            popup->popup(form1->mapToGlobal(QPoint()));
            QVERIFY(QTest::qWaitForWindowExposed(popup));
            popup->setActiveAction(popup->actions().first());
            // Its text hidden in place: a new text would resize the menu.
            const auto hideText = [&](const QString& t) {
                popup->setStyleSheet(t.isEmpty() ? "QMenu::item, QMenu::item:selected { color: transparent; }" : "");
            };
            check(popup, hideText, "shown", "an open menu's command");
            popup->close();
        }
        auto* about = form2.get();
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        for (const char* name : {"Label1", "Label2", "Label3"}) {
            auto* label = about->findChild<QLabel*>(name);
            check(label, [&](const QString& t) { label->setText(t); }, label->text(), name);
        }
        about->hide();
    }

    // The focus on each control the keyboard reaches, from the first field,
    // with a verdict's working there to reach: at least its perimeter's worth
    // of pixels (inside its border; around the result line's text) changes by
    // 3:1 as it comes.
    void focusSeen()
    {
        form1->activateWindow();  // on Wayland, the compositor's to give, as it does to a new window
        if (QGuiApplication::platformName() != "wayland")
            QVERIFY(QTest::qWaitForWindowActive(form1.get()));
        form1->findChild<QLineEdit*>("Edit1")->setText("张三");
        form1->findChild<QLineEdit*>("Edit2")->setText("李四");
        form1->Button1Click();
        auto* label3 = form1->findChild<QLabel*>("Label3");
        QWidget* order[] = {form1->findChild<QLineEdit*>("Edit1"), form1->findChild<QLineEdit*>("Edit2"),
                            form1->findChild<QPushButton*>("Button1"), label3};
        order[0]->setFocus(Qt::TabFocusReason);
        for (std::size_t i = 0; i < std::size(order); ++i) {
            QTRY_VERIFY(order[i]->hasFocus());
            const QImage focused = WindowShot(order[i], 3);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_VERIFY(!order[i]->hasFocus());
            const QImage unfocused = WindowShot(order[i], 3);
            const int changed = ChangedPixels(focused, unfocused);
            // Inside its 1 px border, whose colour against the window's is the field's own.
            const QSize box = order[i] == label3 ? label3->fontMetrics().boundingRect(label3->text()).size()
                                                  : order[i]->size() - QSize(2, 2);
            const int perimeter = 2 * (box.width() + box.height());
            qInfo("%s: %d pixels change by 3:1 or more with the focus, its perimeter %d",
                  qPrintable(order[i]->objectName()), changed, perimeter);
            QVERIFY(changed >= perimeter);
        }
    }

    // The portal starts with contrast 0, and then asks for high contrast and
    // back: the windows follow, the skin yielding to the desktop's colours (no
    // palette of its own here: white on black, a yellow focus).
    void portalContrastFollowed()
    {
        auto& settings = quolmar::TDesktopSettings::Instance();
        QVERIFY(!settings.HighContrast());
        CheckTexts("the skin", 4.5);
        const QColor skin = Background();
        QSignalSpy changed(&settings, &quolmar::TDesktopSettings::Changed);
        SetPortal("org.freedesktop.appearance", "contrast", QVariant::fromValue(1u));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 2000);
        QVERIFY(settings.HighContrast());
        QCOMPARE(Background(), QColor(Qt::black));
        CheckTexts("high contrast", 15);
        SetPortal("org.freedesktop.appearance", "contrast", QVariant::fromValue(0u));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 2000);
        QCOMPARE(Background(), skin);
    }

    // GNOME's animations off: the heart shows and stays; on again, it creeps.
    void portalLessMotionFollowed()
    {
        auto& settings = quolmar::TDesktopSettings::Instance();
        QSignalSpy changed(&settings, &quolmar::TDesktopSettings::Changed);
        SetPortal("org.gnome.desktop.interface", "enable-animations", QVariant::fromValue(false));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 2000);
        QVERIFY(settings.LessMotion());
        QCOMPARE(HeartAfter(10), 0);
        QVERIFY(form1->findChild<QLabel*>("Image1")->isVisible());
        SetPortal("org.gnome.desktop.interface", "enable-animations", QVariant::fromValue(true));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 2000);
        QCOMPARE(HeartAfter(10), 10);
    }

    // KDE's high-contrast colour scheme (kdeglobals), and its animations off:
    // the skin yields to the scheme's own palette, which Qt's KDE theme reads.
    void kdeSchemeFollowed()
    {
        auto& settings = quolmar::TDesktopSettings::Instance();
        QVERIFY(settings.HighContrast() && settings.LessMotion());
        QCOMPARE(Background(), QColor(16, 16, 64));  // the scheme's window background
        CheckTexts("KDE's high-contrast scheme", 10);
        QCOMPARE(HeartAfter(10), 0);
    }

    // GTK's HighContrastInverse theme.
    void gtkThemeFollowed()
    {
        QVERIFY(quolmar::TDesktopSettings::Instance().HighContrast());
        CheckTexts("GTK's high-contrast theme", 15);
    }
};

QUOLMAR_TEST_MAIN(DesktopSettingsTest)
#include "DesktopSettingsTest.moc"
