// SPDX-License-Identifier: MIT
#include "Terminal.h"

#include <QStringEncoder>

#include <clocale>
#include <langinfo.h>

namespace quolmar {

void WriteToTerminal(std::FILE* stream, const QString& text)
{
    // Qt 6 takes every Unix locale for UTF-8 (QString::toLocal8Bit), so the
    // locale's own character set is asked of the C library.
    std::setlocale(LC_CTYPE, "");
    QStringEncoder encoder(nl_langinfo(CODESET), QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace quolmar
