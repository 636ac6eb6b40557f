// SPDX-License-Identifier: MIT
#include "InputMethod.h"

#include <imm.h>

namespace quolmar {

void CommitComposition(HWND field)
{
    if (!field)
        return;
    if (HIMC context = ImmGetContext(field)) {
        ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);  // nothing to do where nothing is composed
        ImmReleaseContext(field, context);
    }
}

}  // namespace quolmar
