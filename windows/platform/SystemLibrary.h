// SPDX-License-Identifier: MIT
#pragma once
// Parts of Windows the program needs only on some runs (COM for a screen
// reader, the shell for the link), loaded when first needed rather than with
// the program: loading them costs start-up time that most runs never use.

#include <windows.h>

namespace quolmar {

// A function of a system library, or null where this Windows has none. The
// library is taken from the system folder only, never from beside the program.
template <class Function>
Function* SystemFunction(const wchar_t* library, const char* name)
{
    HMODULE module = GetModuleHandleW(library);
    if (!module)
        module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module)
        return nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// COM on this thread, a single-threaded apartment, from the first call on;
// false if COM could not start.
bool UseCom();

}  // namespace quolmar
