// SPDX-License-Identifier: MIT
// The windows on a real Wayland compositor (tests/with-weston starts one):
// sizes, a verdict, the message box, the About window, and what a title bar's
// maximize button asks for, which a compositor may grant whatever the window wants.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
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
        const QSize designed = window->size();
        window->windowHandle()->setWindowState(Qt::WindowMaximized);
        QTest::qWait(300);
        QTRY_COMPARE(window->windowState() & Qt::WindowMaximized, Qt::WindowStates{});
        QTRY_COMPARE(window->size(), designed);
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

    // tests/with-weston --scale N: the compositor's scale, a whole factor as it is.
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
        QCOMPARE(form2->size(), QSize(258, 96));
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
