// SPDX-License-Identifier: MIT
// Typed text to GBK bytes, as the engine receives it.
#include <QStringEncoder>
#include <QTest>

#include "Gbk.h"

// Checks ToGbk against a table of exact bytes, then against the raw encoder's silent drops, then
// on one long text. Qt Test runs encodes() once for each row of encodes_data(), which passes text
// and expected bytes by column name. The tests need no window system, so the main function is the
// one without a GUI.
class GbkTest : public QObject {
    Q_OBJECT

private slots:
    void encodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("gbk");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("ASCII") << "Tom 1" << QByteArray("Tom 1");
        QTest::newRow("张三") << "张三" << QByteArray("\xD5\xC5\xC8\xFD");
        QTest::newRow("full-width comma") << "，" << QByteArray("\xA3\xAC");
        QTest::newRow("GBK beyond GB2312") << "丂" << QByteArray("\x81\x40");
        QTest::newRow("euro sign, one byte") << "€" << QByteArray("\x80");
        QTest::newRow("emoji") << "a😀b" << QByteArray("a?b");
        QTest::newRow("beyond GBK") << "𠀀" << QByteArray("?");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) + "张" << QByteArray("?\xD5\xC5");
        QTest::newRow("lone low surrogate") << "a" + QString(QChar(0xDC00)) << QByteArray("a?");
        QTest::newRow("lone high surrogate at the end") << "a" + QString(QChar(0xD800)) << QByteArray("a?");
        // Takes the slow path: encoded whole, the mark vanishes and the four bytes decode to three
        // characters, while the text has four code points.
        QTest::newRow("emoji, mark and hanzi") << "😀\u200F张😀" << QByteArray("??\xD5\xC5?");
        // Built by count, since a QByteArray made from a C string would end at the zero.
        QTest::newRow("zero character") << QString(QChar(0)) << QByteArray(1, '\0');
        // ICU would drop these silently; each still stands for one character.
        QTest::newRow("right-to-left mark") << QString(QChar(0x200F)) << QByteArray("?");
        QTest::newRow("zero-width space in a name") << "张" + QString(QChar(0x200B)) + "三"
                                                    << QByteArray("\xD5\xC5?\xC8\xFD");
        // Two code points, the heart and its selector, so two question marks.
        QTest::newRow("emoji with variation selector") << "❤️" << QByteArray("??");
    }

    // Every character ICU drops without a word still becomes one '?': checked
    // over the whole Basic Multilingual Plane, next to a hanzi.
    void noCharacterIsDropped()
    {
        QStringEncoder icu("GBK", QStringConverter::Flag::Stateless);
        int dropped = 0;
        for (char32_t c = 1; c <= 0xFFFF; ++c) {
            // Surrogates are no characters by themselves; the table above covers lone ones.
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const QString character{QChar(char16_t(c))};
            if (!QByteArray(icu.encode(character)).isEmpty())
                continue;
            ++dropped;
            // With the hanzi in front, a dropped character would leave two bytes rather than an
            // empty result.
            const std::string bytes = quolmar::ToGbk("张" + character);
            QVERIFY2(bytes == "\xD5\xC5?", qPrintable(QString::number(uint(c), 16)));
        }
        QVERIFY(dropped > 0);  // ICU still drops some: the check means something
    }

    void encodes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, gbk);
        const std::string bytes = quolmar::ToGbk(text);
        // The explicit size keeps zero bytes in the comparison.
        QCOMPARE(QByteArray(bytes.data(), qsizetype(bytes.size())), gbk);
    }

    void longTextEncodesWhole()
    {
        // This hanzi cannot be dropped, so the text takes the fast path: 32767 characters of two
        // bytes give 65534.
        const QString text = QString("张").repeated(32767);
        QCOMPARE(quolmar::ToGbk(text).size(), 2u * 32767);
    }
};

QTEST_GUILESS_MAIN(GbkTest)
#include "GbkTest.moc"
