// SPDX-License-Identifier: MIT
// The native engine's scores, for comparing a shell's with them: reads names as
// UTF-16LE, each after its length in code units (32 bits, little-endian), from
// standard input, and writes each one's score on a line of its own.
#include <cstdint>
#include <cstdio>
#include <string>

#include "NameStrokes.h"

int main()
{
    for (;;) {
        unsigned char length[4];
        if (std::fread(length, 1, 4, stdin) != 4)
            return std::feof(stdin) ? 0 : 1;
        const std::uint32_t units = length[0] | length[1] << 8 | length[2] << 16 | std::uint32_t{length[3]} << 24;
        std::u16string name(units, u'\0');
        for (char16_t& unit : name) {
            unsigned char bytes[2];
            if (std::fread(bytes, 1, 2, stdin) != 2)
                return 1;
            unit = static_cast<char16_t>(bytes[0] | bytes[1] << 8);
        }
        std::printf("%d\n", quolmar::GetNameStrokes(name));
    }
}
