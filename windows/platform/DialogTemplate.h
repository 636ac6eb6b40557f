// SPDX-License-Identifier: MIT
#pragma once
// A dialog template (DLGTEMPLATEEX) made at run time from a form, for the
// system's dialog class: the frame's style, caption and font, and an item for
// each control in the form's order.

#include <windows.h>

#include <span>
#include <vector>

#include "FormSpec.h"

namespace quolmar {

// The template's words, DWORD-aligned as CreateDialogIndirectParam wants them.
// Boxes are in dialog units of the form's font at 96 DPI; the form places the
// controls in pixels once they are made.
std::vector<DWORD> MakeDialogTemplate(const WindowSpec& window, DWORD style, DWORD exStyle,
                                      std::span<const ControlSpec* const> controls);

}  // namespace quolmar
