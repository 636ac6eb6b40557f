// SPDX-License-Identifier: MIT
#include "Gbk.h"

#include <windows.h>

namespace quolmar {

namespace {

constexpr UINT GbkCodePage = 936;

}  // namespace

std::string ToGbk(std::wstring_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A pair is one character beyond the Basic Multilingual Plane, which
        // code page 936 does not reach: one '?', not one for each half.
        if (i + 1 < text.size() && IS_SURROGATE_PAIR(text[i], text[i + 1])) {
            bytes += '?';
            ++i;
            continue;
        }
        // One character at a time, with no best fit: Windows would otherwise
        // write a look-alike (an 'a' for 'ä'), and another name's strokes.
        char encoded[2];
        BOOL unmappable = FALSE;
        const int length = WideCharToMultiByte(GbkCodePage, WC_NO_BEST_FIT_CHARS, &text[i], 1, encoded,
                                               sizeof encoded, "?", &unmappable);
        if (length <= 0 || unmappable)
            bytes += '?';
        else
            bytes.append(encoded, static_cast<std::size_t>(length));
    }
    return bytes;
}

}  // namespace quolmar
