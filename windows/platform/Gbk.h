// SPDX-License-Identifier: MIT
#pragma once
// Typed text as the engine takes it: GBK bytes (code page 936).

#include <string>
#include <string_view>

namespace quolmar {

// Every character GBK cannot hold (emoji, ideographs beyond GBK, a lone
// surrogate) becomes one '?' byte, so a non-empty text never encodes to nothing.
// Code page 936 is asked for by number: the system's own ANSI code page may be
// any other.
std::string ToGbk(std::wstring_view text);

}  // namespace quolmar
