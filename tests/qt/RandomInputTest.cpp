// SPDX-License-Identifier: MIT
// A long seeded random walk of user events over the main window, checking the
// window's invariants after every step. QUOLMAR_RANDOM_SEED and
// QUOLMAR_RANDOM_STEPS override the seed and the number of steps.
#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <memory>

#include "ModalWatcher.h"
#include "QtTestMain.h"
#include "RelationTexts.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

const QString Prompt = "想知道你们之间的关系吗?";
const QString SpecialText = QString::fromUtf16(quolmar::SpecialVerdictText.data(),
                                               qsizetype(quolmar::SpecialVerdictText.size()));
constexpr int HeartTop = 128;

// The prompt stands before the first click and the empty text after a message box. The rest are
// the engine's own texts, so a new label is allowed without a change here.
QSet<QString> AllowedResults()
{
    QSet<QString> allowed{Prompt, QString(), SpecialText,
                          QString::fromUtf16(quolmar::FallbackRelationLabel.data(),
                                             qsizetype(quolmar::FallbackRelationLabel.size()))};
    for (std::u16string_view label : quolmar::RelationLabels)
        allowed << QString::fromUtf16(label.data(), qsizetype(label.size()));
    return allowed;
}

// A variable that is unset or not a decimal number gives the fallback. A negative one passes: as
// the number of steps it makes the walk take none.
qint64 EnvironmentNumber(const char* name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

}  // namespace

// Each turn of randomWalk() lets Step() do one random user action, then has BrokenInvariant()
// compare the window with a small model of the heart: whether it shows, its x and its tick count.
// Click() and the tick steps update that model by the rules, not from the heart itself, so a
// difference is caught at the step that caused it.
class RandomInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    // The single source of chance. Each draw shifts all later ones, so adding or removing one
    // changes the walk that a seed gives.
    QRandomGenerator random;
    QLineEdit* fields[2] = {};
    QPushButton* button = nullptr;
    QLabel* result = nullptr;
    QLabel* heart = nullptr;

    // What the heart should be doing, kept by the test from the rules alone.
    bool heartShown = false;
    int heartX = 200;
    int heartTicks = 0;
    int specialVerdicts = 0;

    int Pick(int bound) { return int(random.bounded(bound)); }

    QString Some(const QStringList& pool, int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += pool[Pick(int(pool.size()))];
        return text;
    }

    QString RandomText()
    {
        static const QStringList hanzi = {"张", "王", "李", "明", "芳", "爨", "齄", "一", "乙", "丶", "啊", "座", "亍"};
        static const QStringList ascii = {"a", "Z", "Tom", "Tarvel", "Mirenna", "x", "~", "-", "."};
        // Awkward input on purpose: lone halves of surrogate pairs, direction marks, control
        // characters and characters beyond the basic plane.
        static const QStringList others = {
            "0", "7", " ", "，", "！", "。", "（", "😀", "❤️", "𠀀", "𪚥", "\u200F", "\u202E", "\t", "\u0001",
            "\u007F", "丂", "€", QString(QChar(0xD800)), QString(QChar(0xDC00)), "\u00A0",
        };
        switch (Pick(6)) {
        case 0: return Some(hanzi, 2 + Pick(3));
        case 1: return Some(ascii, 1 + Pick(3));
        case 2: return Some(others, 1 + Pick(4));
        case 3: return Some(hanzi + ascii + others, 1 + Pick(8));
        // Once in 20 draws of this case, one entry 32,767 times over; 😀, being two code units,
        // then makes 65,534, more than the field holds. The other 19 give an empty text.
        case 4: return Pick(20) == 0 ? Some(hanzi + others, 1).repeated(32767) : QString();
        default: return Some(ascii, 1) + Some(hanzi, 1 + Pick(2));
        }
    }

    // Returns the name of what it did, which also reports failure: randomWalk() fails on a name
    // that contains "not" or starts with "wrong". The name of a new action must avoid both.
    QString Step(int step)
    {
        QLineEdit* field = fields[Pick(2)];
        switch (Pick(11)) {
        case 10:  // the built-in pair, in either order, so the heart gets its turns
            for (QLineEdit* each : fields) {
                each->selectAll();
                QInputMethodEvent event;
                // Drawn for each field apart, so one name may land in both; that also gives the
                // special verdict.
                event.setCommitString(Pick(2) ? "Tarvel" : "Mirenna");
                QApplication::sendEvent(each, &event);
            }
            return "built-in pair";
        case 0:
        case 1: {  // typed through the input method, as Chinese input arrives
            QInputMethodEvent event;
            event.setCommitString(RandomText());
            QApplication::sendEvent(field, &event);
            return "commit text";
        }
        case 2:  // typed on the keyboard
            QTest::keyClicks(field, Some({"a", "b", "T", "1", " ", "z"}, 1 + Pick(4)));
            return "type keys";
        case 3:  // pasted
            QApplication::clipboard()->setText(RandomText());
            field->setFocus();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            return "paste";
        case 4:  // emptied
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            return "clear field";
        case 5:
            QTest::keyClick(field, Pick(2) ? Qt::Key_Return : Qt::Key_Backspace);
            return "enter or backspace";
        case 6:
        case 7:
            return Click();
        case 8: {
            // Mostly 1 to 5 ticks, but up to 130 on steps divisible by 7, enough for two whole
            // cycles of 61.
            const int ticks = 1 + Pick(step % 7 == 0 ? 130 : 5);
            for (int i = 0; i < ticks; ++i) {
                form1->Timer1Timer();
                // The count rises only while the heart shows, as && stops before ++ otherwise.
                // From x 200, ticks 1 to 60 lead to 140; the 61st resets the count to 0 and puts
                // the heart at 199.
                if (heartShown && ++heartTicks > 60) {
                    heartTicks = 0;
                    heartX += 59;
                } else if (heartShown) {
                    heartX -= 1;
                }
            }
            return QString("%1 ticks").arg(ticks);
        }
        default: {
            ModalWatcher watcher([](QWidget* modal) {
                QTest::keyClick(modal, Qt::Key_Escape);  // ignored by the About window
                QTest::mouseClick(modal->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            }, 0);
            // Returns only once the About window is closed, so the watcher has to be running
            // already.
            form1->findChild<QAction*>("a1")->trigger();
            if (watcher.seen().size() != 1 || form2->isVisible())
                return "About window did not open and close once";
            return "About";
        }
        }
    }

    QString Click()
    {
        // Read before the click, because it decides what to expect: one message box if a name is
        // missing, otherwise none.
        const bool empty = fields[0]->text().isEmpty() || fields[1]->text().isEmpty();
        ModalWatcher watcher([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
        }, 0);
        QTest::mouseClick(button, Qt::LeftButton);
        if (watcher.seen().size() != (empty ? 1u : 0u))
            return "wrong number of message boxes";
        if (empty && watcher.seen().front().text != "请输入姓名！")
            return "wrong message";
        // Taken from the result text, not from the heart, so that BrokenInvariant() can hold the
        // heart against it. A special verdict restarts the count but keeps heartX; other outcomes
        // leave both.
        heartShown = result->text() == SpecialText;
        if (heartShown) {
            heartTicks = 0;
            ++specialVerdicts;
        }
        return "click";
    }

    QString BrokenInvariant(const QSet<QString>& allowed) const
    {
        if (!allowed.contains(result->text()))
            return "result line holds " + result->text().left(40);
        // isVisibleTo() asks whether the heart is hidden within the form, whatever the state of
        // the form itself.
        if (heart->isVisibleTo(form1.get()) != heartShown)
            return "heart visibility";
        if (form1->HeartTicks() < 0 || form1->HeartTicks() > 60 || form1->HeartTicks() != heartTicks)
            return QString("HeartTicks %1, expected %2").arg(form1->HeartTicks()).arg(heartTicks);
        if (heart->y() != HeartTop || heart->x() != heartX)
            return QString("heart at (%1, %2), expected (%3, %4)").arg(heart->x()).arg(heart->y()).arg(heartX).arg(HeartTop);
        return {};
    }

private slots:
    void randomWalk()
    {
        // Only the low 32 bits of the number make the seed. Messages print it in that form, so it
        // can be given back through the variable.
        const quint32 seed = quint32(EnvironmentNumber("QUOLMAR_RANDOM_SEED", 20261215));
        const qint64 steps = EnvironmentNumber("QUOLMAR_RANDOM_STEPS", 10000);
        random.seed(seed);

        form1 = std::make_unique<TForm1>();
        form2 = std::make_unique<TForm2>();
        form1->SetAboutForm(form2.get());
        form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
        // Ticks are steps of the walk; the real timer would add more whenever a
        // modal window runs its event loop long enough.
        form1->findChild<QTimer*>("Timer1")->stop();
        fields[0] = form1->findChild<QLineEdit*>("Edit1");
        fields[1] = form1->findChild<QLineEdit*>("Edit2");
        button = form1->findChild<QPushButton*>("Button1");
        result = form1->findChild<QLabel*>("Label3");
        heart = form1->findChild<QLabel*>("Image1");
        const QSet<QString> allowed = AllowedResults();

        for (qint64 step = 1; step <= steps; ++step) {
            const QString action = Step(int(step));
            const QString broken = BrokenInvariant(allowed);
            if (!broken.isEmpty() || action.contains("not") || action.startsWith("wrong"))
                QFAIL(qPrintable(QString("seed %1, step %2 (%3): %4").arg(seed).arg(step).arg(action, broken)));
        }
        // A count near zero would mean that the walk hardly tried the heart's rules.
        qInfo("%lld random steps with seed %u, %d special verdicts", steps, seed, specialVerdicts);
    }
};

QUOLMAR_TEST_MAIN(RandomInputTest)
#include "RandomInputTest.moc"
