// SPDX-License-Identifier: MIT
#pragma once
// The Windows shell's "open", as for a document the user double-clicked.

#include <windows.h>

namespace quolmar {

// Opens an address in the user's browser. Whether one opens is the shell's
// business: its answer is not reported.
void ShellOpen(HWND owner, const wchar_t* address);

}  // namespace quolmar
