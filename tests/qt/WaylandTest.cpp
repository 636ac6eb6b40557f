// SPDX-License-Identifier: MIT
// The windows on a real Wayland compositor (harness/with-wayland starts one):
// sizes, a verdict, the message box, the About window, what a title bar's
// maximize button asks for, which a compositor may grant whatever the window
// wants, and, where the compositor can tell, how it treats each window.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QWindow>
#include <memory>

#include "ModalWatcher.h"
#include "ProgramWindows.h"
#include "QtTestMain.h"
#include "Unit1.h"
#include "Unit2.h"

class WaylandTest : public QObject, ProgramWindows {
    Q_OBJECT

    // What a title bar's maximize button does, then time for the compositor to
    // configure the window and for the window to answer. A wrong answer is a
    // protocol error, which ends the process.
    static void AskToMaximize(QWidget* window)
    {
        // A title bar is there to click once the window is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QSize designed = window->size();
        window->windowHandle()->setWindowState(Qt::WindowMaximized);
        QTest::qWait(300);
        QTRY_COMPARE(window->windowState() & Qt::WindowMaximized, Qt::WindowStates{});
        QTRY_COMPARE(window->size(), designed);
    }

    // The compositor's own view of the program's windows (harness/compositor-view):
    // "TITLE|fixed|fullscreen|WIDTH|HEIGHT" a window; or an action on one.
    static QStringList CompositorView(const QStringList& arguments = {})
    {
        QStringList command = QProcess::splitCommand(qEnvironmentVariable("QUOLMAR_COMPOSITOR_VIEW"));
        QProcess view;
        const QString program = command.takeFirst();
        view.start(program, command + arguments);
        view.waitForFinished(20000);
        if (const QByteArray complaint = view.readAllStandardError(); !complaint.isEmpty())
            qWarning("%s", complaint.constData());
        return QString::fromUtf8(view.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    static bool CompositorTells() { return qEnvironmentVariableIsSet("QUOLMAR_COMPOSITOR_VIEW"); }

    // Where the compositor says how big a window is, it is its designed size
    // (KWin counts the frame it draws too: at least that).
    static void CheckSeenAs(const QString& line, const QString& title, bool fullscreen, QSize designed)
    {
        const QStringList fields = line.split('|');
        QVERIFY2(fields.value(0).startsWith(title), qPrintable(line));  // KWin numbers a repeated title: "<2>"
        QCOMPARE(fields.value(1), "true");  // fixed-size: floating, not maximizable, not resizable
        QCOMPARE(fields.value(2), fullscreen ? "true" : "false");
        const QSize seen(fields.value(3).toInt(), fields.value(4).toInt());
        if (qEnvironmentVariable("QUOLMAR_COMPOSITOR") == "kwin")
            QVERIFY2(seen.expandedTo(designed) == seen, qPrintable(line));
        else
            QCOMPARE(seen, designed);
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), "wayland"); }

    void init() { QVERIFY(CreateWindows()); }
    void cleanup() { DestroyWindows(); }

    void comesUpAtItsSize()
    {
        QCOMPARE(form1->centralWidget()->size(), QSize(252, 176));
        QCOMPARE(form1->windowHandle()->size(), form1->size());
    }

    void compositorTreatsEveryWindowAsFixedSize()
    {
        if (!CompositorTells())
            QSKIP("this compositor does not say how it treats a window; its size hints are checked");
        QTRY_COMPARE(CompositorView().size(), 1);
        CheckSeenAs(CompositorView().value(0), "Quolmar器", false, form1->size());
        ModalWatcher watcher([&](QWidget* modal) {
            QTRY_COMPARE(CompositorView().size(), 2);
            CheckSeenAs(CompositorView().value(1), modal->windowTitle(), false, modal->size());
            modal->close();
        });
        QTest::mouseClick(form1->findChild<QPushButton*>("Button1"), Qt::LeftButton);  // both names empty
        form1->findChild<QAction*>("a1")->trigger();
        QCOMPARE(watcher.seen().size(), 2u);
    }

    // Fullscreen imposed by the compositor (sway's "fullscreen" command): a
    // fixed-size window keeps its size, which the compositor centres, and is
    // itself again when let go.
    void imposedFullscreenKeepsTheDesignedSize()
    {
        if (qEnvironmentVariable("QUOLMAR_COMPOSITOR") != "sway")
            QSKIP("imposed here with sway's command");
        const QSize designed = form1->size();
        QTRY_COMPARE(CompositorView().size(), 1);  // mapped
        CompositorView({"fullscreen", "on", "Quolmar器"});
        QTRY_COMPARE(form1->windowState() & Qt::WindowFullScreen, Qt::WindowFullScreen);
        QTRY_COMPARE(form1->size(), designed);
        CompositorView({"fullscreen", "off", "Quolmar器"});
        QTRY_COMPARE(form1->windowState() & Qt::WindowFullScreen, Qt::WindowStates{});
        CheckSeenAs(CompositorView().value(0), "Quolmar器", false, designed);
        QTRY_COMPARE(form1->size(), designed);
    }

    // harness/with-wayland --scale N: the compositor's scale, a whole factor as it is.
    void scalesAsTheCompositorAsks()
    {
        const qreal scale = qEnvironmentVariableIsSet("QUOLMAR_WAYLAND_SCALE")
                                ? qEnvironmentVariable("QUOLMAR_WAYLAND_SCALE").toDouble()
                                : 1.0;
        QCOMPARE(form1->devicePixelRatio(), scale);
        QCOMPARE(form1->centralWidget()->size(), QSize(252, 176));  // in designed pixels
    }

    void givesAVerdict()
    {
        // Typed keys would go through the input method, which a compositor without
        // a seat (as headless weston is) cannot serve; an edit does the same here.
        form1->findChild<QLineEdit*>("Edit1")->insert("Tarvel");
        form1->findChild<QLineEdit*>("Edit2")->insert("Mirenna");
        QTest::mouseClick(form1->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QCOMPARE(form1->findChild<QLabel*>("Label3")->text(), "甜蜜，相伴一生!");
        QVERIFY(form1->findChild<QLabel*>("Image1")->isVisible());
    }

    void maximizeRequestLeavesTheDesignedSize()
    {
        bool wasMaximized = false;
        connect(form1->windowHandle(), &QWindow::windowStateChanged, this,
                [&](Qt::WindowState state) { wasMaximized |= state == Qt::WindowMaximized; });
        AskToMaximize(form1.get());
        QVERIFY(wasMaximized);  // weston granted it: the window took the size, then asked back
        QCOMPARE(form1->centralWidget()->size(), QSize(252, 176));
    }

    void dialogsStayOverTheMainWindowAndSurviveMaximize()
    {
        QWindow* main = form1->windowHandle();
        ModalWatcher watcher([&](QWidget* modal) {
            QCOMPARE(modal->windowHandle()->transientParent(), main);
            AskToMaximize(modal);
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
            else
                QTest::mouseClick(modal->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        });
        form1->activateWindow();
        QTest::mouseClick(form1->findChild<QPushButton*>("Button1"), Qt::LeftButton);  // both names empty
        form1->findChild<QAction*>("a1")->trigger();
        QCOMPARE(watcher.seen().size(), 2u);
        QCOMPARE(watcher.seen()[0].text, "请输入姓名！");
        QCOMPARE(watcher.seen()[1].title, "关于");

        // Opened again, the About window is its designed size.
        QSize reopened;
        ModalWatcher again([&](QWidget* modal) {
            QVERIFY(QTest::qWaitForWindowExposed(modal));
            reopened = modal->size();
            QTest::mouseClick(modal->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        });
        form1->findChild<QAction*>("a1")->trigger();
        QCOMPARE(reopened, QSize(258, 96));
    }

    // Closed and opened again, a window is its designed size every time.
    void reopensAtItsSize()
    {
        QList<QSize> sizes;
        for (int time = 0; time < 3; ++time) {
            ModalWatcher watcher([&](QWidget* modal) {  // a watcher sees a window once
                QVERIFY(QTest::qWaitForWindowExposed(modal));
                sizes << modal->size();
                QTest::mouseClick(modal->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            });
            form1->findChild<QAction*>("a1")->trigger();
        }
        QCOMPARE(sizes, QList<QSize>(3, QSize(258, 96)));
    }

    // What a title bar's minimize button does: no Wayland client can bring a
    // minimized window back, so a modal one closes rather than block the program.
    void minimizedDialogsClose()
    {
        int closedThemselves = 0;
        ModalWatcher watcher([&](QWidget* modal) {
            modal->windowHandle()->setWindowState(Qt::WindowMinimized);
            if (QTest::qWaitFor([&] { return !modal->isVisible(); }, 5000))
                ++closedThemselves;
            else
                modal->close();
        });
        QTest::mouseClick(form1->findChild<QPushButton*>("Button1"), Qt::LeftButton);  // both names empty
        form1->findChild<QAction*>("a1")->trigger();
        QCOMPARE(closedThemselves, 2);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void exitFromTheMenuEndsWithStatusZero()
    {
        QTimer::singleShot(100, form1.get(), [this] { form1->findChild<QAction*>("x1")->trigger(); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

QUOLMAR_TEST_MAIN(WaylandTest)
#include "WaylandTest.moc"
