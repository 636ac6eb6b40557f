// SPDX-License-Identifier: MIT
#pragma once
// The input method's composition, finished where it is being typed: what it
// shows goes into the field, as when the user chooses it.

#include <windows.h>

namespace quolmar {

void CommitComposition(HWND field);

}  // namespace quolmar
