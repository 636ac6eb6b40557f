// SPDX-License-Identifier: MIT
#pragma once
// What screen readers are told beyond what Windows' own rules give a control:
// a picture's name and description, a line whose changes are spoken.

#include <windows.h>

#include <string>

namespace quolmar {

struct Annotations {
    const wchar_t* name = L"";         // empty: Windows' own
    const wchar_t* description = L"";  // empty: none
    bool liveRegion = false;           // a polite live region: its new text is spoken after Announce
};

// Given to the control when a screen reader or other client first asks for it,
// and taken back when the control goes.
void Annotate(HWND control, Annotations annotations);

// The description of an annotated control from now on, in place of the one it
// was annotated with (empty: none), for one that changes as the control is used.
void Describe(HWND control, std::wstring description);

// The live region's text changed.
void Announce(HWND control);

}  // namespace quolmar
