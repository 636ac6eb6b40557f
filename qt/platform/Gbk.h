// SPDX-License-Identifier: MIT
#pragma once
// Typed text as the engine takes it: GBK bytes (code page 936).

#include <QString>
#include <string>

namespace quolmar {

// Every character GBK cannot hold (emoji, ideographs beyond GBK, a lone
// surrogate) becomes one '?' byte, so a non-empty text never encodes to nothing.
std::string ToGbk(const QString& text);

}  // namespace quolmar
