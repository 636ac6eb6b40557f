// SPDX-License-Identifier: MIT
#pragma once
// What the system makes of a form's parts: each control a child window of one
// of its own classes, and the menus a menu bar.

#include <windows.h>

#include <span>
#include <string>

#include "FormSpec.h"

namespace quolmar {

// A control as a child window: the system's class, its style and its text.
struct ControlWindow {
    const wchar_t* windowClass;
    DWORD style;
    std::wstring text;
};
ControlWindow WindowFor(const ControlSpec& control);

// A control's text as its window takes it: a link's is all link.
std::wstring ControlText(const ControlSpec& control, const std::wstring& text);

// The form's font ("MS Sans Serif" 8 pt as the form gives it) at this DPI, for
// every control; the caller deletes it.
HFONT CreateFormFont(const WindowSpec& window, UINT dpi);

// A menu bar of the form's menus and their commands.
HMENU CreateMenuBar(std::span<const MenuSpec* const> menus);

}  // namespace quolmar
