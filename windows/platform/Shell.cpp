// SPDX-License-Identifier: MIT
#include "Shell.h"

#include "SystemLibrary.h"

namespace quolmar {

void ShellOpen(HWND owner, const wchar_t* address)
{
    // The shell wants COM on the thread that asks it; both wait for the first link.
    UseCom();
    using Execute = HINSTANCE WINAPI(HWND, const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, int);
    if (auto* execute = SystemFunction<Execute>(L"shell32.dll", "ShellExecuteW"))
        execute(owner, L"open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace quolmar
