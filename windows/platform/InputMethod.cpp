// SPDX-License-Identifier: MIT
#include "InputMethod.h"

#include <imm.h>

#include <string>

namespace quolmar {

namespace {

// What an input method hands over as it completes may come posted to the
// field rather than sent: Wine's takes the composition out and posts its
// text as WM_CHAR (WindowsPressWhileComposing). Those go in before the
// field is read; keys pressed after the press stay queued.
bool DispatchOneHandedOver(HWND field)
{
    constexpr UINT ranges[][2] = {{WM_CHAR, WM_CHAR},
                                  {WM_IME_STARTCOMPOSITION, WM_IME_KEYLAST},
                                  {WM_IME_SETCONTEXT, WM_IME_KEYUP}};
    for (const auto& range : ranges) {
        MSG message;
        if (PeekMessageW(&message, field, range[0], range[1], PM_REMOVE)) {
            DispatchMessageW(&message);
            return true;
        }
    }
    return false;
}

}  // namespace

void FinishComposition(HWND field)
{
    if (!field)
        return;
    if (HIMC context = ImmGetContext(field)) {
        if (GetFocus() == field) {
            ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);  // nothing to do where nothing is composed
        } else if (const LONG bytes = ImmGetCompositionStringW(context, GCS_COMPSTR, nullptr, 0); bytes > 0) {
            // Completed now, the text would go where the focus is, the button
            // (Wine 10 posts it there): it goes into the field from here.
            std::wstring shown(static_cast<std::size_t>(bytes) / sizeof(wchar_t), L'\0');
            ImmGetCompositionStringW(context, GCS_COMPSTR, shown.data(), static_cast<DWORD>(bytes));
            ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
            while (DispatchOneHandedOver(field)) {
            }
            SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(shown.c_str()));
        }
        ImmReleaseContext(field, context);
    }
    while (DispatchOneHandedOver(field)) {
    }
}

}  // namespace quolmar
