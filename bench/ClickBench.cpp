// SPDX-License-Identifier: MIT
// One press of the calculate button with both fields at their maximum length
// (32,767 characters): typed text to GBK, both scores and the verdict.
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "Application.h"
#include "Press.h"
#include "ProgramInfo.h"
#include "Unit1.h"

class ClickBench : public QObject {
    Q_OBJECT

private slots:
    void longNames_data()
    {
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        const int max = static_cast<int>(quolmar::NameCapacity);
        QTest::newRow("hanzi") << QString("张王李明").repeated(max / 4 + 1).left(max)
                               << QString("芳小三四").repeated(max / 4 + 1).left(max);
        QTest::newRow("hanzi, letters, spaces") << QString("张 Tom王").repeated(max / 6 + 1).left(max)
                                                << QString("Li明芳 ").repeated(max / 5 + 1).left(max);
        // Characters beyond GBK: surrogate pairs, for which code page 936 has no bytes.
        QTest::newRow("with emoji") << QString("张😀").repeated(max / 3 + 1).left(max)
                                    << QString("明😀").repeated(max / 3 + 1).left(max);
    }

    void longNames()
    {
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        TForm1 form;
        auto* edit1 = form.findChild<QLineEdit*>("Edit1");
        auto* edit2 = form.findChild<QLineEdit*>("Edit2");
        edit1->setText(name1);
        edit2->setText(name2);
        QCOMPARE(edit1->text().size(), qsizetype(quolmar::NameCapacity));
        QBENCHMARK {
            form.Button1Click();
        }
        QVERIFY(!form.findChild<QLabel*>("Label3")->text().isEmpty());
    }
};

int main(int argc, char* argv[])
{
    quolmar::TApplication application(argc, argv, ProgramName);
    ClickBench bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "ClickBench.moc"
