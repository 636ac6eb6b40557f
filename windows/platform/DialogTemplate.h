// SPDX-License-Identifier: MIT
#pragma once
// A dialog template (DLGTEMPLATEEX) made at run time from a form, for the
// system's dialog class: the frame's style, caption and font, and an item for
// each control in the form's order.

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "FormSpec.h"

namespace quolmar {

// A control as a child window: the system's class, its style and its text.
struct ControlWindow {
    const wchar_t* windowClass;
    DWORD style;
    std::wstring text;
};
ControlWindow WindowFor(const ControlSpec& control);

// The template's words, DWORD-aligned as CreateDialogIndirectParam wants them.
// Boxes are in dialog units of the form's font at 96 DPI; the form places the
// controls in pixels once they are made.
std::vector<DWORD> MakeDialogTemplate(const WindowSpec& window, DWORD style, DWORD exStyle,
                                      std::span<const ControlSpec* const> controls);

}  // namespace quolmar
