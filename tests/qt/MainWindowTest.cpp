// SPDX-License-Identifier: MIT
// The main window driven as a user drives it: typing, clicking, reading.
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <QTimer>
#include <memory>
#include <tuple>

#include "ModalWatcher.h"
#include "Press.h"
#include "QtTestMain.h"
#include "SkinData.h"
#include "Unit1.h"

namespace {

const QString Prompt = "想知道你们之间的关系吗?";
const QString SpecialText = "甜蜜，相伴一生!";

// Text arriving as Chinese input does: committed by the input method.
void Commit(QLineEdit* field, const QString& text)
{
    // The event goes straight to the field, which need not have the focus. The text goes in at the
    // cursor or replaces a selection, and the field's maximum length still cuts it.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}

// The tooltip on screen, if one shows.
QLabel* TipLabel()
{
    // The tooltip's class is private to Qt, so it is found by its class name; as it derives from
    // QLabel, the cast works. The visibility test passes over one that is hidden but not yet
    // deleted.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return qobject_cast<QLabel*>(widget);
    return nullptr;
}

}  // namespace

// Qt Test calls init(), a test slot and cleanup() in turn, again for each data row, so every test
// starts with a new window: the prompt in the result line, empty fields, the heart hidden at x
// 200. Calculate() gets a verdict through the button, and Ticks() moves the heart without waiting.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    // These point into the form, which owns them: init() fetches them for each window, and after
    // cleanup() they dangle until the next one.
    QLineEdit* edit1 = nullptr;
    QLineEdit* edit2 = nullptr;
    QPushButton* button1 = nullptr;
    QLabel* label3 = nullptr;
    QLabel* image1 = nullptr;

    // Clears both fields first, because Commit() inserts at the cursor and would otherwise add to
    // the old names. The focus stays where it was.
    void Type(const QString& name1, const QString& name2)
    {
        edit1->clear();
        edit2->clear();
        Commit(edit1, name1);
        Commit(edit2, name2);
    }

    // With an empty name the click opens a message box and does not return until that is closed,
    // so such a caller needs a ModalWatcher alive beforehand.
    void Calculate(const QString& name1, const QString& name2)
    {
        Type(name1, name2);
        QTest::mouseClick(button1, Qt::LeftButton);
    }

    // Calls the timer's handler directly, for an exact count without waiting. The real timer stays
    // active but fires only while an event loop runs, so it adds nothing between these calls.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            form->Timer1Timer();
    }

private slots:
    void init()
    {
        // Qt Test drops these patterns after each test function, so they are set again every time,
        // and before the window is made so that its own warnings count.
        FailOnBrokenLook();
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        edit1 = form->findChild<QLineEdit*>("Edit1");
        edit2 = form->findChild<QLineEdit*>("Edit2");
        button1 = form->findChild<QPushButton*>("Button1");
        label3 = form->findChild<QLabel*>("Label3");
        image1 = form->findChild<QLabel*>("Image1");
        // findChild() gives null for a name it cannot find. Failing here makes Qt Test skip the
        // test itself, which would use the pointers unchecked.
        QVERIFY(edit1 && edit2 && button1 && label3 && image1);
    }

    void cleanup() { form.reset(); }

    void startsAsDesigned()
    {
        QCOMPARE(form->windowTitle(), "Quolmar器");
        QCOMPARE(form->pos(), QPoint(384, 195));
        QCOMPARE(label3->text(), Prompt);
        QVERIFY(!image1->isVisible());
        QCOMPARE(image1->pos(), QPoint(200, 128));
        QCOMPARE(form->HeartTicks(), 0);
        QVERIFY(edit1->text().isEmpty() && edit2->text().isEmpty());
        QCOMPARE(edit1->maxLength(), int(quolmar::NameCapacity));
        QCOMPARE(edit2->maxLength(), int(quolmar::NameCapacity));
        QCOMPARE(QApplication::focusWidget(), edit1);

        auto* timer = form->findChild<QTimer*>("Timer1");
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 300);
    }

    void layoutIsTheDesignedOne()
    {
        // The menu bar's height varies with style and font, so the designed size is checked on the
        // central widget, which starts right below it.
        QCOMPARE(form->centralWidget()->size(), QSize(252, 176));
        QCOMPARE(form->centralWidget()->y(), form->menuBar()->height());
        QCOMPARE(form->minimumSize(), form->maximumSize());  // cannot be resized
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);

        const struct { const char* name; QRect rect; } controls[] = {
            {"Label1", {24, 24, 73, 29}},  {"Label2", {136, 24, 97, 33}}, {"Label3", {24, 136, 201, 25}},
            {"Image1", {200, 128, 33, 33}}, {"Edit1", {8, 56, 105, 21}},  {"Edit2", {136, 56, 105, 21}},
            {"Button1", {8, 96, 233, 25}},
        };
        for (const auto& control : controls) {
            auto* widget = form->findChild<QWidget*>(control.name);
            QVERIFY2(widget, control.name);
            QCOMPARE(widget->geometry(), control.rect);
        }
        // The heart lies above the result line it overlaps.
        const QObjectList& order = form->centralWidget()->children();
        // Among siblings a later child is drawn on top. The heart covers x 200 to 232 and y 128 to
        // 160, the result line x 24 to 224 and y 136 to 160, so they share 25 by 25 pixels.
        QVERIFY(order.indexOf(image1) > order.indexOf(label3));
        QCOMPARE(image1->pixmap().size(), QSize(32, 32));
        QCOMPARE(image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }

    void menus()
    {
        const QList<QAction*> top = form->menuBar()->actions();
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->text(), "系统(&s)");
        QCOMPARE(top[1]->text(), "帮助(&h)");
        QCOMPARE(top[0]->menu()->actions().value(0)->text(), "退出(&x)");
        QCOMPARE(top[1]->menu()->actions().value(0)->text(), "关于(&a)");
    }

    void verdicts_data()
    {
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<QString>("result");
        // The number after each name is its score, and the expected texts go by the gap between
        // the two: 10 and 12 give 2 in either order. Spaces at the start or end of a text belong
        // to it.
        QTest::newRow("张三 10, 李四 12") << "张三" << "李四" << "水火不相容 ";
        QTest::newRow("swapped") << "李四" << "张三" << "水火不相容 ";
        QTest::newRow("王小明 15, a 1") << "王小明" << "a" << "说你坏话的人";
        // Bytes are scored in pairs, so the order of characters counts. The leading a takes 张's
        // first byte, and (61 D5) (C5 0) scores 2; in 张a the pair (D5 C5) stays whole, giving 7 +
        // 1 = 8.
        QTest::newRow("a张 2, 张a 8") << "a张" << "张a" << "帮你的人";
        QTest::newRow("one space each") << " " << " " << "亲密无间";
        QTest::newRow("爨爨 60, Tom 2") << "爨爨" << "Tom" << "关系奇怪";
        // The built-in names match exactly and bypass the scores. One of them typed twice also
        // counts, while a changed capital or a trailing space sends the pair back to ordinary
        // scoring.
        QTest::newRow("built-in pair") << "Tarvel" << "Mirenna" << SpecialText;
        QTest::newRow("built-in name twice") << "Mirenna" << "Mirenna" << SpecialText;
        QTest::newRow("case differs: 3 and 4") << "tarvel" << "Mirenna" << "永远和你在一起";
        QTest::newRow("trailing space: 4 and 4") << "Tarvel " << "Mirenna" << "亲密无间";
        // Beyond GBK, each character is one '?': (3F D5) (C5 0) scores 2 against 张's 7.
        QTest::newRow("emoji then 张") << "😀张" << "张" << " 帮你做事的人";
        QTest::newRow("ideograph beyond GBK") << "𠀀" << "a" << "亲密无间";
        // € is the single GBK byte 80: (80 D5) (C5 0) scores 2.
        QTest::newRow("euro sign then 张") << "€张" << "张" << " 帮你做事的人";
        QTest::newRow("full-width comma 1") << "，" << "一" << "亲密无间";
    }

    void verdicts()
    {
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        QFETCH(QString, result);
        Calculate(name1, name2);
        QCOMPARE(label3->text(), result);
        QCOMPARE(image1->isVisible(), result == SpecialText);
    }

    // The result line's tooltip, as it shows on hover, and a screen reader's
    // description of it give the engine's working of an ordinary verdict,
    // typed text as typed; nothing else has one.
    void resultLineShowsItsWorking()
    {
        QCOMPARE(label3->toolTip(), QString());
        // As long as a field can hold. The row that adds an a to it overruns the field, which cuts
        // the extra letter off again.
        const QString longName(quolmar::NameCapacity, QChar(u'爨'));
        // Markup, entities and a %2 serve as names to show that they come out as plain characters,
        // neither read as HTML nor taken for a place to fill in.
        const struct { QString name1, name2; } rows[] = {
            {"张三", "李四"}, {"a张", "张a  "}, {"<b>Tom</b>", "%2 &amp;"}, {"&lt;", "<p>"}, {longName, longName + "a"},
            {"Tarvel", "Mirenna"}, {"", "李四"},
        };
        for (const auto& row : rows) {
            // Needed for the row with an empty name, whose message box would otherwise hold up the
            // click.
            ModalWatcher watcher([](QWidget* modal) { modal->close(); });
            Calculate(row.name1, row.name2);
            // What the fields hold: at most 32,767 code units each.
            const QString working = QString::fromStdU16String(
                quolmar::PressButton(edit1->text().toStdU16String(), edit2->text().toStdU16String()).working);
            QCOMPARE(QAccessible::queryAccessibleInterface(label3)->text(QAccessible::Description), working);
            QToolTip::hideText();
            // Two moves, because the row before may leave the pointer at the centre, and a move to
            // the same place may raise no event and so no tooltip.
            QTest::mouseMove(label3, label3->rect().center() + QPoint(0, 1));
            QTest::mouseMove(label3, label3->rect().center());
            if (working.isEmpty()) {
                QTest::qWait(1000);  // longer than a tooltip's wait
                QVERIFY(!TipLabel());
                continue;
            }
            QTRY_VERIFY(TipLabel());
            // What the tooltip shows: its text, or the text its markup shows.
            QTextDocument shown;
            // A QLabel left on automatic format decides by the same test, so the document reads
            // the text as the label does. A <b>Tom</b> put in unescaped would lose its tags here
            // and fail the comparison.
            if (Qt::mightBeRichText(TipLabel()->text()))
                shown.setHtml(TipLabel()->text());
            else
                shown.setPlainText(TipLabel()->text());
            QCOMPARE(shown.toPlainText(), working);
            const QRect screen = label3->screen()->availableGeometry();
            QVERIFY2(screen.contains(TipLabel()->geometry()), qPrintable(QString("the tooltip at %1,%2 %3x%4")
                .arg(TipLabel()->x()).arg(TipLabel()->y()).arg(TipLabel()->width()).arg(TipLabel()->height())));
        }
        // The loop takes its expected text from the engine itself and would accept any wording, so
        // one known piece is checked here.
        QVERIFY(QString::fromStdU16String(quolmar::PressButton(u"张三", u"李四").working).contains("张 7 + 三 3 = 10 画"));
    }

    // The working by the keyboard: while there is one, Tab goes from the
    // button to the result line, which shows it as the pointer's rest does;
    // Esc hides it, Tab goes on to the first field. Without one (before a
    // verdict, the special pair, an empty name) the button goes there itself.
    void resultLineReachedByTabWhileItHasAWorking()
    {
        auto tabFromButton = [&] {
            QToolTip::hideText();
            button1->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button1, Qt::Key_Tab);
            return QApplication::focusWidget();
        };
        QCOMPARE(tabFromButton(), edit1);

        Calculate("张三", "李四");
        QCOMPARE(tabFromButton(), label3);
        QTRY_VERIFY(TipLabel());
        QCOMPARE(TipLabel()->text(), label3->toolTip());
        QCOMPARE(TipLabel()->text(), QString::fromStdU16String(quolmar::PressButton(u"张三", u"李四").working));
        QTest::keyClick(label3, Qt::Key_Escape);
        QTRY_VERIFY(!TipLabel());
        QCOMPARE(QApplication::focusWidget(), label3);
        QTest::keyClick(label3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edit1);
        QTest::keyClick(edit1, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), label3);
        QTest::keyClick(label3, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), button1);
        QVERIFY(!TipLabel());

        Calculate("Tarvel", "Mirenna");
        QCOMPARE(tabFromButton(), edit1);
        // Reached, and then a press with no working: the focus goes back to the button.
        Calculate("张三", "李四");
        QCOMPARE(tabFromButton(), label3);
        Type("Tarvel", "Mirenna");
        // Called directly because a mouse click could itself focus the button. This way the focus
        // is still on the result line when the press finds no working, and only the form's code
        // can move it.
        form->Button1Click();
        QCOMPARE(QApplication::focusWidget(), button1);
    }

    // A press while a field composes, which the accessible press leaves
    // focused: the composition goes in first, and the verdict is for the field
    // as it showed. (Here no input method commits it: the program does.)
    void pressCommitsAnOpenComposition()
    {
        Type("张", "李四");
        edit1->setFocus();
        // The first argument is the text being composed, which the field displays but leaves out
        // of text(); hence 张 alone in the check below.
        QInputMethodEvent composing("三", {});
        QApplication::sendEvent(edit1, &composing);
        QVERIFY(edit1->text() == "张");
        // Had the open 三 been left out, 张 would score 7 against 12, a gap of 5 with another
        // verdict; with it the scores are 10 and 12.
        form->Button1Click();
        QCOMPARE(edit1->text(), "张三");
        QCOMPARE(label3->text(), "水火不相容 ");
        // A composition committed but not ended would go in again here and leave 张三三.
        form->Button1Click();  // and once only
        QCOMPARE(edit1->text(), "张三");
    }

    void typedKeysReachTheVerdict()
    {
        QTest::keyClicks(edit1, "Tarvel");
        QTest::keyClick(edit1, Qt::Key_Tab);
        // Sent to whatever has the focus, so a wrong tab order would leave the second field
        // without its name.
        QTest::keyClicks(QApplication::focusWidget(), "Mirenna");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button1);
        QTest::keyClick(button1, Qt::Key_Space);
        QCOMPARE(label3->text(), SpecialText);
    }

    void enterInAFieldCalculatesNothing()
    {
        // Both names are filled in so that a press set off by Enter would show: a verdict would
        // replace the prompt.
        Type("张三", "李四");
        QTest::keyClick(edit1, Qt::Key_Return);
        QTest::keyClick(edit2, Qt::Key_Enter);
        QCOMPARE(label3->text(), Prompt);
        QVERIFY(!button1->isDefault());
    }

    void enterOnTheFocusedButtonClicksIt()
    {
        Type("张三", "李四");
        button1->setFocus();
        // Return and the keypad's Enter are separate keys in Qt, so each gets its own press and
        // its own expected verdict. Type() leaves the focus on the button in between.
        QTest::keyClick(button1, Qt::Key_Return);
        QCOMPARE(label3->text(), "水火不相容 ");
        Type("Tarvel", "Mirenna");
        QTest::keyClick(button1, Qt::Key_Enter);
        QCOMPARE(label3->text(), SpecialText);
    }

    void emptyNameIsReported_data()
    {
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        QTest::newRow("both empty") << "" << "";
        QTest::newRow("second empty") << "Tarvel" << "";
        QTest::newRow("first empty") << "" << "Mirenna";
    }

    void emptyNameIsReported()
    {
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        Calculate("Tarvel", "Mirenna");  // heart showing, result line full
        QVERIFY(image1->isVisible());

        // The box runs its own event loop inside the click, and the watcher polls from that loop;
        // Calculate() returns only after the box is closed.
        ModalWatcher watcher([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
        });
        Calculate(name1, name2);
        QCOMPARE(watcher.seen().size(), 1u);
        const ModalWatcher::Seen& box = watcher.seen().front();
        QCOMPARE(box.className, "QMessageBox");
        QCOMPARE(box.title, "Quolmar器");
        QCOMPARE(box.text, "请输入姓名！");
        QCOMPARE(box.buttons, QStringList{"确定"});
        QCOMPARE(box.font.pixelSize(), 11);  // the message box wears the skin too
        QCOMPARE(label3->text(), QString());
        QVERIFY(!image1->isVisible());
    }

    void hiddenHeartIgnoresTicks()
    {
        // More than eight cycles of 61 ticks: a heart that moved would end at 200 - 8 - 12 = 180
        // with its count at 12.
        Ticks(500);
        QCOMPARE(image1->pos(), QPoint(200, 128));
        QCOMPARE(form->HeartTicks(), 0);
    }

    void heartCreepsAndJumpsBack()
    {
        // Ticks 1 to 60 each move the heart one pixel left, 200 - 60 = 140. The 61st resets the
        // count and moves it 59 right, to 199, so a whole cycle loses one pixel.
        Calculate("Tarvel", "Mirenna");
        Ticks(60);
        QCOMPARE(image1->pos(), QPoint(140, 128));
        QCOMPARE(form->HeartTicks(), 60);
        Ticks(1);
        QCOMPARE(image1->pos(), QPoint(199, 128));
        QCOMPARE(form->HeartTicks(), 0);
        Ticks(61);
        QCOMPARE(image1->pos(), QPoint(198, 128));
        Ticks(61 * 3);
        QCOMPARE(image1->pos(), QPoint(195, 128));  // one pixel further left each cycle
    }

    void specialAgainRestartsTheCountWhereTheHeartIs()
    {
        Calculate("Tarvel", "Mirenna");
        // A second special verdict resets the count but not the place. From 170, 60 ticks lead to
        // 110 and the jump lands on 169; a count carried on from 30 would have jumped after 31
        // ticks.
        Ticks(30);
        QCOMPARE(image1->pos(), QPoint(170, 128));
        Calculate("Mirenna", "Tarvel");
        QVERIFY(image1->isVisible());
        QCOMPARE(form->HeartTicks(), 0);
        QCOMPARE(image1->pos(), QPoint(170, 128));
        Ticks(60);
        QCOMPARE(image1->pos(), QPoint(110, 128));
        Ticks(1);
        QCOMPARE(image1->pos(), QPoint(169, 128));
    }

    void ordinaryVerdictHidesTheHeartWhereItIs()
    {
        Calculate("Tarvel", "Mirenna");
        Ticks(10);
        Calculate("张三", "李四");
        QVERIFY(!image1->isVisible());
        // Hidden at 200 - 10 = 190, the heart ignores these ticks, and the next special verdict
        // shows it there again.
        Ticks(100);
        QCOMPARE(image1->pos(), QPoint(190, 128));
        Calculate("Tarvel", "Mirenna");
        QCOMPARE(image1->pos(), QPoint(190, 128));
        QCOMPARE(form->HeartTicks(), 0);
    }

    void timerDrivesTheHeart()
    {
        Calculate("Tarvel", "Mirenna");
        // Here the real timer does the work: at 300 ms a tick, two take about 600 ms. The position
        // formula below holds only in the first cycle, up to 60 ticks.
        QTRY_VERIFY_WITH_TIMEOUT(form->HeartTicks() >= 2, 2000);
        QCOMPARE(image1->x(), 200 - form->HeartTicks());
    }

    void exitMenuEndsTheProgram()
    {
        // A quit asked for before exec() starts would be lost, so the trigger is queued to run
        // inside the loop.
        QTimer::singleShot(0, form->findChild<QAction*>("x1"), &QAction::trigger);
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // in case it does not
        QCOMPARE(QApplication::exec(), 0);
    }

    void closingTheWindowEndsTheProgram()
    {
        QTimer::singleShot(0, form.get(), &QWidget::close);
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void screenReadersGetNames()
    {
        // Each field is labelled by the label above it.
        for (auto [field, label] : {std::pair{edit1, "Label1"}, std::pair{edit2, "Label2"}}) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
            const auto labelledBy = accessible->relations(QAccessible::Label);
            QCOMPARE(labelledBy.size(), 1);
            QCOMPARE(labelledBy.front().first->object(), form->findChild<QLabel*>(label));
            QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
        }
        QVERIFY(!image1->accessibleName().isEmpty() && !image1->accessibleDescription().isEmpty());

        // Each verdict is told to the screen reader anew, which speaks it
        // (tests/screen-reader.py hears it from Orca); a message says nothing more.
        // From Qt 6.8 as an announcement; before, as a notification shown anew.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        static QStringList announced;
        // The handler is a plain function pointer, so the lambda can capture nothing and the list
        // has to be static.
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::Announcement)
                announced << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        });
        QAccessible::setActive(true);
#endif
        // The same pair comes twice in a row because the second press changes no text and must
        // still be spoken. The empty name comes last and must leave nothing to say.
        for (const auto& [name1, name2, spoken] : {std::tuple{"张三", "李四", "水火不相容 "},
                                                   std::tuple{"张三", "李四", "水火不相容 "},
                                                   std::tuple{"Tarvel", "Mirenna", "甜蜜，相伴一生!"},
                                                   std::tuple{"", "李四", ""}}) {
            ModalWatcher watcher([](QWidget* modal) { modal->close(); });
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            announced.clear();
            Calculate(name1, name2);
            QCOMPARE(announced, *spoken ? QStringList{spoken} : QStringList{});
#else
            Calculate(name1, name2);
            auto* announcement = form->findChild<QWidget*>("Announcement");
            QVERIFY(announcement);
            QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcement);
            QCOMPARE(notification->role(), QAccessible::Notification);
            QCOMPARE(notification->text(QAccessible::Name), spoken);
            QCOMPARE(announcement->isVisible(), *spoken != '\0');
            QVERIFY(announcement->size().isEmpty());  // nothing of it is seen
#endif
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // The handler and the active state belong to the whole process, so they are reset before
        // the next test runs.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);
#endif
        QCOMPARE(button1->accessibleDescription(), QString());  // a verdict never sticks to the button
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(button1);
        QCOMPARE(button->text(QAccessible::Name), "Quolmar");
    }

    void skinIsOnAsDesigned()
    {
        auto* skin = form->findChild<quolmar::TSkinData*>("SkinData1");
        QVERIFY(skin);
        QVERIFY(skin->Active());
        QVERIFY(!skin->isVisible());
        QCOMPARE(skin->SkinFormtype(), quolmar::TSkinData::sfMainform);
        QCOMPARE(skin->DisableTag(), 99);
        QVERIFY(skin->MenuUpdate());
        QCOMPARE(skin->SkinStore(), "(Good)");
        const quolmar::TSkinData::TSkinControls controls = skin->SkinControls();
        QVERIFY(controls.testFlag(quolmar::TSkinData::xcEdit) && !controls.testFlag(quolmar::TSkinData::xcFastReport));

        // The whole application wears it: its style sheet and its palette.
        QFile qss(skin->SkinStream() + "/skin.qss");
        QVERIFY(qss.open(QIODevice::ReadOnly | QIODevice::Text));
        // The sheet in use must equal the whole file the skin points to. The palette is checked
        // apart, since a style sheet does not change the application's palette.
        QCOMPARE(qApp->styleSheet(), QString::fromUtf8(qss.readAll()));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#fde4c3"));
        QCOMPARE(edit1->font().pixelSize(), 11);
    }
};

QUOLMAR_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
