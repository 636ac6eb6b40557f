#include "Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace quolmar {

namespace {

// One code point at a time: exact, but slow, so only for texts the fast path
// cannot vouch for.
std::string ToGbkByCodePoint(const QString& text)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()) * 2);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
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

}  // namespace

std::string ToGbk(const QString& text)
{
    // Fast path for the usual text: encode it whole and keep the result when it
    // decodes back to the very same text, which proves every character was held.
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    Q_ASSERT(encoder.isValid());
    const QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError()) {
        QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
        if (decoder.decode(bytes) == text)
            return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return ToGbkByCodePoint(text);
}

}  // namespace quolmar
