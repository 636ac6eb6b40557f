// SPDX-License-Identifier: MIT
// The native engine's answers, for comparing a shell's with them: reads names as
// UTF-16LE, each after its length in code units (32 bits, little-endian), from
// standard input, and writes each one's score on a line of its own; with
// --working, takes the names two at a time and writes the working of a press
// with them as a JSON string, one a line.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "NameStrokes.h"
#include "Press.h"

namespace {

// The next name, none at the end of the input; false in `failed` on a short read.
std::optional<std::u16string> ReadName(bool& failed)
{
    unsigned char length[4];
    if (std::fread(length, 1, 4, stdin) != 4) {
        failed = !std::feof(stdin);
        return std::nullopt;
    }
    const std::uint32_t units = length[0] | length[1] << 8 | length[2] << 16 | std::uint32_t{length[3]} << 24;
    std::u16string name(units, u'\0');
    for (char16_t& unit : name) {
        unsigned char bytes[2];
        if (std::fread(bytes, 1, 2, stdin) != 2) {
            failed = true;
            return std::nullopt;
        }
        unit = static_cast<char16_t>(bytes[0] | bytes[1] << 8);
    }
    return name;
}

void PrintJson(std::u16string_view text)
{
    std::putchar('"');
    for (char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7F && unit != '"' && unit != '\\')
            std::putchar(static_cast<char>(unit));
        else
            std::printf("\\u%04x", static_cast<unsigned>(unit));
    }
    std::printf("\"\n");
}

}  // namespace

int main(int argc, char** argv)
{
    const bool working = argc > 1 && std::strcmp(argv[1], "--working") == 0;
    bool failed = false;
    while (const std::optional<std::u16string> name = ReadName(failed)) {
        if (!working) {
            std::printf("%d\n", quolmar::GetNameStrokes(*name));
            continue;
        }
        const std::optional<std::u16string> other = ReadName(failed);
        if (!other)
            return 1;
        PrintJson(quolmar::PressButton(*name, *other).working);
    }
    return failed ? 1 : 0;
}
