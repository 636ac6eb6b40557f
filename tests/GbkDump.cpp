// SPDX-License-Identifier: MIT
// Every code point of the Basic Multilingual Plane as the Linux program
// converts it to GBK: one record of three bytes each (length, bytes), in order.
//   gbk_dump OUTPUT
#include <QString>

#include <cstdio>

#include "Gbk.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    FILE* out = std::fopen(argv[1], "wb");
    if (!out)
        return 1;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const std::string bytes = quolmar::ToGbk(QString(QChar(char16_t(c))));
        const unsigned char record[3] = {static_cast<unsigned char>(bytes.size()),
                                         static_cast<unsigned char>(bytes.size() > 0 ? bytes[0] : 0),
                                         static_cast<unsigned char>(bytes.size() > 1 ? bytes[1] : 0)};
        std::fwrite(record, 1, sizeof record, out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
