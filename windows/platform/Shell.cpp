// SPDX-License-Identifier: MIT
#include "Shell.h"

#include <shellapi.h>

namespace quolmar {

void ShellOpen(HWND owner, const wchar_t* address)
{
    ShellExecuteW(owner, L"open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace quolmar
