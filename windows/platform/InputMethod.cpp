// SPDX-License-Identifier: MIT
#include "InputMethod.h"

#include <imm.h>

namespace quolmar {

namespace {

// What an input method hands over as it completes may come posted to the
// field rather than sent: Wine's takes the composition out and posts its
// text as WM_CHAR (WindowsPressWhileComposing). Those go in before the field
// is read; keys pressed after the press stay queued.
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

void CommitComposition(HWND field)
{
    if (!field)
        return;
    if (HIMC context = ImmGetContext(field)) {
        ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);  // nothing to do where nothing is composed
        ImmReleaseContext(field, context);
        while (DispatchOneHandedOver(field)) {
        }
    }
}

}  // namespace quolmar
