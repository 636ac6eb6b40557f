// SPDX-License-Identifier: MIT
#pragma once
// What screen readers and automation are told beyond a control's own text.

#include <windows.h>

namespace quolmar {

// A name and a description for a control with no text of its own (a picture).
void SetAccessibleName(HWND control, const wchar_t* name, const wchar_t* description);

// A control whose new text a screen reader speaks where it is not seen (a
// polite live region), after each Announce.
void MarkLiveRegion(HWND control);
void Announce(HWND control);

}  // namespace quolmar
