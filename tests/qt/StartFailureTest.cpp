// SPDX-License-Identifier: MIT
// The one line a user reads when Qt's platform cannot start.
#include <QTest>

#include "Application.h"

// Checks the single line that `DescribeStartFailure` composes from Qt's complaint, which tells the
// cause, and Qt's fatal text, which lists the installed plugins. Each row of `describes_data` is
// one run of `describes`, which sets the display variables before the call because an expected
// line is built from them. The main at the end creates no application object, so the suite needs
// no working platform itself.
class StartFailureTest : public QObject {
    Q_OBJECT

private slots:
    void describes_data()
    {
        QTest::addColumn<QString>("complaint");
        QTest::addColumn<QString>("fatal");
        QTest::addColumn<QString>("line");
        const QString fatal = "This application failed to start because no Qt platform plugin could be initialized. "
                              "Reinstalling the application may fix this problem.\n\n"
                              "Available platform plugins are: eglfs, minimal, offscreen, xcb.\n";
        // A missing wayland plugin gets advice on what to install, even though `fatal` holds a
        // list that could be quoted.
        QTest::newRow("wayland plugin missing")
            << R"(Could not find the Qt platform plugin "wayland" in "")" << fatal
            << "Quolmar器 cannot start: Qt's platform plugin \"wayland\" is not installed; install the package "
               "qt6-wayland, or set QT_QPA_PLATFORM=xcb to use X11";
        QTest::newRow("no such plugin") << R"(Could not find the Qt platform plugin "foo" in "")" << fatal
                                        << "Quolmar器 cannot start: there is no Qt platform plugin \"foo\"; "
                                           "the installed ones are: eglfs, minimal, offscreen, xcb";
        // With an empty fatal text there is no list to take over, and the line says (none).
        QTest::newRow("no list of plugins") << R"(Could not find the Qt platform plugin "foo" in "")" << QString()
                                            << "Quolmar器 cannot start: there is no Qt platform plugin \"foo\"; "
                                               "the installed ones are: (none)";
        // The socket path joins the XDG_RUNTIME_DIR and WAYLAND_DISPLAY values set in `describes`:
        // /run/user/1000 and wayland-9.
        QTest::newRow("no compositor on the socket")
            << "Failed to create wl_display (No such file or directory)" << fatal
            << "Quolmar器 needs a graphical display: no Wayland compositor answers on the socket /run/user/1000/wayland-9";
        QTest::newRow("display refused") << R"(could not connect to display :9)" << fatal
                                         << "Quolmar器 needs a graphical display: no display could be opened "
                                            "(could not connect to display :9)";
    }

    void describes()
    {
        QFETCH(QString, complaint);
        QFETCH(QString, fatal);
        QFETCH(QString, line);
        qputenv("DISPLAY", ":9");
        qputenv("WAYLAND_DISPLAY", "wayland-9");
        qputenv("XDG_RUNTIME_DIR", "/run/user/1000");
        // Removed so that a platform chosen in the tester's own shell cannot influence the line.
        qunsetenv("QT_QPA_PLATFORM");
        QCOMPARE(quolmar::DescribeStartFailure("Quolmar器", complaint, fatal), line);
    }
};

QTEST_APPLESS_MAIN(StartFailureTest)
#include "StartFailureTest.moc"
