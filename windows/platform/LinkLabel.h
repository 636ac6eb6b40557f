// SPDX-License-Identifier: MIT
#pragma once
// The About window's link, as the form's clickable label behaves.

#include <windows.h>

namespace quolmar {

// The link's whole box is the link, as the form's label was: the hand over all
// of it and a click anywhere in it (the link control itself takes clicks on
// its text alone). Space opens it as Return does, as it presses a button; the
// control itself answers Return alone.
void MakeWholeBoxTheLink(HWND link);

}  // namespace quolmar
