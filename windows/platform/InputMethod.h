// SPDX-License-Identifier: MIT
#pragma once
// The input method's composition, finished where it is being typed: what it
// shows goes into the field, as when the user chooses it.

#include <windows.h>

namespace quolmar {

// The composition of the field that last had the focus, finished into it,
// whether or not the focus is still there (a click on the button takes it),
// and what the input method handed over to it put in.
void FinishComposition(HWND field);

}  // namespace quolmar
