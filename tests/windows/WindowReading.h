// SPDX-License-Identifier: MIT
#pragma once
// What the driver reads of the program's windows from outside: texts,
// classes, where the focus is, places, and the screen's pixels.
#include <windows.h>

#include <string>

namespace driver {

std::wstring Text(HWND window);
std::wstring ClassOf(HWND window);
// The visible top-level window of a class of a process, owned by `owner` if given.
HWND FindWindowOf(DWORD process, const wchar_t* windowClass, HWND owner = nullptr);
// The control with the keyboard focus in the window's thread.
HWND Focus(HWND window);
// A control's box in its window's client area.
RECT ClientBox(HWND control);
// The window as the screen shows it, as FOLDER\NAME.bmp; nothing without a folder.
void Screenshot(HWND window, const std::wstring& folder, const std::wstring& name);

}  // namespace driver
