// SPDX-License-Identifier: MIT
#include "SystemLibrary.h"

#include <objbase.h>

namespace quolmar {

bool UseCom()
{
    static const bool started = [] {
        using Initialize = HRESULT WINAPI(void*, DWORD);
        auto* initialize = SystemFunction<Initialize>(L"ole32.dll", "CoInitializeEx");
        // Already started on this thread (S_FALSE) serves as well.
        return initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    }();
    return started;
}

}  // namespace quolmar
