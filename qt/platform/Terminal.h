// SPDX-License-Identifier: MIT
#pragma once
// Text for a terminal, in the encoding of the user's locale.

#include <QString>
#include <cstdio>

namespace quolmar {

// Writes `text` to `stream` in the locale's character set (UTF-8, GB18030, …);
// what that set cannot hold becomes '?'. Usable before the application exists.
void WriteToTerminal(std::FILE* stream, const QString& text);

}  // namespace quolmar
