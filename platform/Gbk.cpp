#include "Gbk.h"

#include <QStringEncoder>

namespace quolmar {

std::string ToGbk(const QString& text)
{
    // Qt reaches GBK through ICU, whose substitute for an unmappable character is
    // '?'. Stateless: each call starts afresh.
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    Q_ASSERT(encoder.isValid());
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace quolmar
