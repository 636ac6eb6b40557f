// SPDX-License-Identifier: MIT
// The About window, opened from the main window's menu as a user opens it.
#include <QAccessible>
#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <memory>

#include "ModalWatcher.h"
#include "ProgramWindows.h"
#include "QtTestMain.h"
#include "Unit1.h"
#include "ProgramInfo.h"
#include "Unit2.h"

// Stands in for the browser: records what the link asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival, so a test can check both how many requests came and for which
    // address.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls the handler by the name given to setUrlHandler, so this must remain
    // an invokable slot called "open".
    void open(const QUrl& url) { opened << url; }
};

// Qt Test runs each private slot as a test, with init and cleanup around every one, so the windows
// are created anew for each. QObject has to stay the first base, as moc requires.
class AboutWindowTest : public QObject, ProgramWindows {
    Q_OBJECT

    // Chooses "关于(&a)"; `whileOpen` runs with the About window up and must close it.
    void OpenAbout(const std::function<void(TForm2*)>& whileOpen, std::vector<ModalWatcher::Seen>* seen = nullptr)
    {
        // The watcher must exist before the action is triggered, because the trigger does not
        // return while the window is up. The lambda therefore runs inside that call.
        ModalWatcher watcher([&](QWidget* modal) {
            QCOMPARE(modal, form2.get());
            // The watcher sees the window once it is modal; it takes the keyboard
            // when it is activated, later on a loaded machine.
            QVERIFY(QTest::qWaitForWindowActive(form2.get()));
            whileOpen(form2.get());
            // A failed QVERIFY or QCOMPARE inside whileOpen returns only from that callback, so
            // control still reaches this line.
            if (form2->isVisible())
                form2->done(QDialog::Rejected);  // a failed check leaves nothing open to wait on
        });
        // By the time this returns, the callback has closed the window, which the next check
        // confirms.
        form1->findChild<QAction*>("a1")->trigger();
        QVERIFY(!form2->isVisible());
        if (seen)
            *seen = watcher.seen();
    }

    void Close(TForm2* about) { QTest::mouseClick(about->findChild<QPushButton*>("Button1"), Qt::LeftButton); }

private slots:
    void init() { QVERIFY(CreateWindows()); }
    void cleanup() { DestroyWindows(); }

    void isBuiltAsDesigned()
    {
        QVERIFY(!form2->isVisible());  // created hidden
        // Shown without exec(), so the test goes on in its own flow and hides the window itself at
        // the end.
        form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(form2.get()));
        QCOMPARE(form2->windowTitle(), "关于");
        QCOMPARE(form2->pos(), QPoint(510, 251));
        QCOMPARE(form2->size(), QSize(258, 96));
        QCOMPARE(form2->minimumSize(), form2->maximumSize());
        const Qt::WindowFlags flags = form2->windowFlags();
        // The type bits are compared as a whole after masking. Testing only for the Dialog bits
        // would also accept Qt::Tool, which contains them.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
            QVERIFY(!(flags & button));

        // An empty text means that the text is not compared. Label2 has its own check further
        // down, for being one non-empty line.
        const struct { const char* name; QRect rect; QString text; } controls[] = {
            {"Image1", {8, 8, 57, 41}, {}},
            {"Label1", {72, 16, 185, 25}, "Quolmar器:     Version2.0"},
            {"Bevel1", {64, 0, 2, 113}, {}},
            {"Label2", {72, 40, 185, 25}, {}},
            {"Label3", {72, 72, 193, 25}, QString("Kelvarun") + HomePageAddress},
            {"Button1", {8, 56, 49, 33}, "确  定"},
        };
        for (const auto& control : controls) {
            auto* widget = form2->findChild<QWidget*>(control.name);
            QVERIFY2(widget, control.name);
            QCOMPARE(widget->geometry(), control.rect);
            // Reading "text" as a property serves labels and the button alike, without a cast to
            // either class.
            if (!control.text.isEmpty())
                QCOMPARE(widget->property("text").toString(), control.text);
        }
        auto* notice = form2->findChild<QLabel*>("Label2");
        QVERIFY(!notice->text().isEmpty() && !notice->text().contains('\n'));
        QCOMPARE(form2->findChild<QLabel*>("Image1")->pixmap().size(), QSize(32, 32));

        auto* link = form2->findChild<QLabel*>("Label3");
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));  // maroon
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form2->findChild<QLabel*>("Label2")->font().pixelSize(), 11);  // the main window's skin reaches it
        form2->hide();
    }

    void homePageIsAPlainAddressOnAReservedHost()
    {
        const QUrl address(HomePageAddress);
        QVERIFY(address.isValid());
        QVERIFY(address.scheme() == "http" || address.scheme() == "https");
        // Even a trailing slash fails here, since it makes the path "/" instead of empty.
        QVERIFY(address.path().isEmpty() && address.query().isEmpty());
        QVERIFY(address.host().endsWith(".example"));
    }

    void openingTwiceShowsTheSameWindow()
    {
        std::vector<ModalWatcher::Seen> first, second;
        OpenAbout([&](TForm2* about) { Close(about); }, &first);
        OpenAbout([&](TForm2* about) { Close(about); }, &second);
        QCOMPARE(first.size(), 1u);
        QCOMPARE(second.size(), 1u);
        QCOMPARE(first[0].title, "关于");
        QCOMPARE(second[0].title, "关于");
    }

    void onlyTheButtonCloses()
    {
        bool stayedOpen = false;
        // Queued before exec(), which blocks, and run once its event loop starts. Escape would
        // normally reject a QDialog, so the test records whether the window is still visible
        // before clicking the button.
        QTimer::singleShot(0, form2.get(), [&] {
            QTest::keyClick(form2.get(), Qt::Key_Escape);
            stayedOpen = form2->isVisible();
            Close(form2.get());
        });
        // Accepted shows that the button ended the loop; a close through Escape would give
        // Rejected.
        QCOMPARE(form2->exec(), int(QDialog::Accepted));
        QVERIFY(stayedOpen);
    }

    void linkAsksTheDesktopOnceAndStaysOpen()
    {
        UrlRecorder browser;
        const QString scheme = QUrl(HomePageAddress).scheme();
        // The handler is global to the process and applies to every address with this scheme, so
        // it must be removed again in the same test.
        QDesktopServices::setUrlHandler(scheme, &browser, "open");
        bool stayedOpen = false;
        OpenAbout([&](TForm2* about) {
            QTest::mouseClick(about->findChild<QLabel*>("Label3"), Qt::LeftButton);
            // The result is stored and checked after the window has closed, so a failure cannot
            // skip Close.
            stayedOpen = about->isVisible() && QApplication::activeModalWidget() == about;
            Close(about);
        });
        // Removed before the checks, because a failing one returns at once and would leave the
        // handler pointing at a destroyed recorder.
        QDesktopServices::unsetUrlHandler(scheme);
        QVERIFY(stayedOpen);
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(HomePageAddress)});
    }

    void linkWorksFromTheKeyboardAndForScreenReaders()
    {
        UrlRecorder browser;
        const QString scheme = QUrl(HomePageAddress).scheme();
        QDesktopServices::setUrlHandler(scheme, &browser, "open");
        OpenAbout([&](TForm2* about) {
            auto* link = about->findChild<QLabel*>("Label3");
            // Focus starts on the button, and a single Tab must reach the link.
            QCOMPARE(QApplication::focusWidget(), about->findChild<QPushButton*>("Button1"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), link);
            QTest::keyClick(link, Qt::Key_Return);
            QTest::keyClick(link, Qt::Key_Space);
            // Qt's accessibility cache owns the interface, so it is not deleted here.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
            QCOMPARE(accessible->role(), QAccessible::Link);
            QCOMPARE(accessible->text(QAccessible::Name), "Kelvarun");
            QCOMPARE(accessible->text(QAccessible::Description), HomePageAddress);
            QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY(about->isVisible());
            Close(about);
        });
        QDesktopServices::unsetUrlHandler(scheme);
        // One request each from Return, Space and the accessible press action.
        QCOMPARE(browser.opened.size(), 3);
    }

    void mainWindowTakesNoInputWhileOpen()
    {
        // Qt tells each window that a modal window blocks it, and when it stops.
        struct BlockRecorder : QObject {
            QList<QEvent::Type> events;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
                    events << event->type();
                // False passes the event on, so the recorder watches the window without changing
                // how it behaves.
                return false;
            }
        } recorder;
        form1->installEventFilter(&recorder);
        bool blockedWhileOpen = false;
        OpenAbout([&](TForm2* about) {
            // Compared while the window is up, when the block must have come and the unblock must
            // not.
            blockedWhileOpen = recorder.events == QList<QEvent::Type>{QEvent::WindowBlocked};
            Close(about);
        });
        QVERIFY(blockedWhileOpen);
        QCOMPARE(recorder.events, (QList<QEvent::Type>{QEvent::WindowBlocked, QEvent::WindowUnblocked}));
    }

    void heartKeepsCreepingWhileOpen()
    {
        form1->findChild<QLineEdit*>("Edit1")->setText("Tarvel");
        form1->findChild<QLineEdit*>("Edit2")->setText("Mirenna");
        // The verdict for the built-in pair sets the heart moving, so ticks can be counted from
        // here.
        form1->Button1Click();
        bool ticked = false;
        OpenAbout([&](TForm2* about) {
            // Two 300 ms ticks while the About window is up; generous for loaded machines.
            ticked = QTest::qWaitFor([&] { return form1->HeartTicks() >= 2; }, 10000);
            Close(about);
        });
        QVERIFY(ticked);
    }

    void closingLeavesTheMainWindowAsItWas()
    {
        form1->findChild<QLineEdit*>("Edit1")->setText("Tarvel");
        form1->findChild<QLineEdit*>("Edit2")->setText("Mirenna");
        form1->Button1Click();
        // Seven steps of a 61-step cycle put the heart away from its start, so a reset on closing
        // would show.
        for (int i = 0; i < 7; ++i)
            form1->Timer1Timer();
        auto* heart = form1->findChild<QLabel*>("Image1");
        const QPoint heartAt = heart->pos();
        OpenAbout([&](TForm2* about) { Close(about); });
        QCOMPARE(form1->findChild<QLineEdit*>("Edit1")->text(), "Tarvel");
        QCOMPARE(form1->findChild<QLineEdit*>("Edit2")->text(), "Mirenna");
        QCOMPARE(form1->findChild<QLabel*>("Label3")->text(), "甜蜜，相伴一生!");
        QVERIFY(heart->isVisible());
        // The jump to the right comes only on the 61st step. After seven, that is 54 ticks or
        // about 16 seconds away, so x can only have fallen or stayed.
        QVERIFY(heart->x() <= heartAt.x());  // ticks may have moved it on, never back
        QCOMPARE(heart->y(), heartAt.y());
    }
};

// Both Q_OBJECT classes are defined in this .cpp, so the .moc include has to follow them or their
// meta-objects would be missing at link time.
QUOLMAR_TEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
