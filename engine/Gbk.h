// SPDX-License-Identifier: MIT
#pragma once
// Text as the user typed it (UTF-16) to the bytes of code page 936, the form in
// which names are scored: what Windows' own conversion gives without best fit.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quolmar {

// A character's bytes packed in 16 bits: one byte when below 0x100, else a
// lead byte (high) and a trail byte (low). NUL is the byte 0.
using GbkCode = std::uint16_t;

inline constexpr GbkCode GbkUnmappable = '?';

// The code of every code unit, built at the first call: '?' for a character
// code page 936 cannot hold, and for a surrogate (GetGbkCodes takes a pair as
// one character).
const std::array<GbkCode, 0x10000>& GetGbkCodeTable() noexcept;

// Calls emit(code, character) for each character of the text in order, with
// the code units it came from, until emit returns false. A surrogate pair is
// one character beyond the code page, so one '?'; so is a lone surrogate.
template <class Emit>
void ForEachGbkCharacter(std::u16string_view text, Emit&& emit)
{
    const std::array<GbkCode, 0x10000>& codes = GetGbkCodeTable();  // once, not once a character
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            if (!emit(GbkUnmappable, std::u16string_view(text.data() + i, 2)))
                return;
            ++i;
        } else if (!emit(codes[unit], std::u16string_view(text.data() + i, 1))) {
            return;
        }
    }
}

// Calls emit(code) for each character of the text in order.
template <class Emit>
void GetGbkCodes(std::u16string_view text, Emit&& emit)
{
    ForEachGbkCharacter(text, [&](GbkCode code, std::u16string_view) {
        emit(code);
        return true;
    });
}

// Calls emit(byte) for each byte of the text in code page 936, in order.
template <class Emit>
void GetGbkBytes(std::u16string_view text, Emit&& emit)
{
    GetGbkCodes(text, [&](GbkCode code) {
        if (code > 0xFF)
            emit(static_cast<char>(code >> 8));
        emit(static_cast<char>(code & 0xFF));
    });
}

// The text's bytes in code page 936.
std::string ToGbk(std::u16string_view text);

}  // namespace quolmar
