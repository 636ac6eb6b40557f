// SPDX-License-Identifier: MIT
#include "Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace quolmar {

namespace {

// The UTF-16 units of the code point at `i`: 2 for a surrogate pair, else 1 (a
// lone surrogate counts as a character of its own).
qsizetype CodePointLength(const QString& text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

// One code point at a time: exact, but slow, so only for the texts the fast path
// cannot vouch for.
std::string ToGbkByCodePoint(const QString& text)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()) * 2);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = CodePointLength(text, i);
        const QByteArray encoded = encoder.encode(QStringView(text).mid(i, length));
        // ICU substitutes some unmappable characters and silently drops others
        // (the default-ignorable ones, such as a right-to-left mark).
        if (encoder.hasError()) {
            bytes += '?';
            encoder = QStringEncoder("GBK", QStringConverter::Flag::Stateless);  // the error sticks to it
        } else if (encoded.isEmpty()) {
            bytes += '?';
        } else {
            bytes.append(encoded.constData(), static_cast<std::size_t>(encoded.size()));
        }
        i += length;
    }
    return bytes;
}

// ICU drops only default-ignorable code points it cannot map (Unicode's
// Default_Ignorable_Code_Point); in the Basic Multilingual Plane they are
// these, and beyond it any character is checked the slow way.
bool MayBeDropped(char16_t unit)
{
    if (unit < 0x00AD || (unit > 0x3164 && unit < 0xD800))  // most of what names are written in
        return false;
    return unit == 0x00AD || unit == 0x034F || unit == 0x061C || (unit >= 0x115F && unit <= 0x1160) ||
           (unit >= 0x17B4 && unit <= 0x17B5) || (unit >= 0x180B && unit <= 0x180F) ||
           (unit >= 0x200B && unit <= 0x200F) || (unit >= 0x202A && unit <= 0x202E) ||
           (unit >= 0x2060 && unit <= 0x206F) || unit == 0x3164 || (unit >= 0xD800 && unit <= 0xDFFF) ||
           (unit >= 0xFE00 && unit <= 0xFE0F) || unit == 0xFEFF || unit == 0xFFA0 || (unit >= 0xFFF0 && unit <= 0xFFF8);
}

qsizetype CodePointCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i += CodePointLength(text, i))
        ++count;
    return count;
}

}  // namespace

std::string ToGbk(const QString& text)
{
    // Fast path: encode the text whole. ICU gives every character GBK holds its
    // bytes and every other one a '?', except the ones it drops silently; so the
    // result is exact when it decodes to as many characters as the text has.
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    Q_ASSERT(encoder.isValid());
    const QByteArray bytes = encoder.encode(text);
    const auto exact = [&] { return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())); };
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return MayBeDropped(c.unicode()); }))
        return exact();  // nothing ICU could have dropped: no need to decode it back
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    if (QString(decoder.decode(bytes)).size() == CodePointCount(text))
        return exact();
    return ToGbkByCodePoint(text);
}

}  // namespace quolmar
