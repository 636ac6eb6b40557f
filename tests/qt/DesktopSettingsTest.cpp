// SPDX-License-Identifier: MIT
// The windows as a user with low vision meets them, following what the desktop
// asks: high contrast from the settings portal (changed while the program runs),
// from KDE's colour scheme and from GTK's theme; less motion from the portal.
// Run by tests/qt/desktop-settings on an X display and a session bus of its
// own, with the test's own settings portal there (settings_portal). Measured
// from the windows' pixels: a text against what is behind it, a shot with it
// and one without.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <cmath>

#include "DesktopSettings.h"
#include "ProgramWindows.h"

namespace {

double Luminance(QColor colour)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(QColor one, QColor other)
{
    const double a = Luminance(one), b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The text of a label or a button against what is behind its glyphs: the
// pixel that differs most between a shot of the window where it is, with the
// text and without.
double TextContrast(QWidget* widget, const std::function<void(const QString&)>& setText, const QString& text)
{
    QWidget* window = widget->window();
    const QRect box(widget->mapTo(window, QPoint()), widget->size());
    const QImage with = window->grab(box).toImage();
    setText(QString());
    const QImage without = window->grab(box).toImage();
    setText(text);
    double best = 1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            best = std::max(best, Contrast(with.pixelColor(x, y), without.pixelColor(x, y)));
    return best;
}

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
