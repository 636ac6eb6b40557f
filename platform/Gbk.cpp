#include "Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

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
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    if (QString(decoder.decode(bytes)).size() == CodePointCount(text))
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return ToGbkByCodePoint(text);
}

}  // namespace quolmar
