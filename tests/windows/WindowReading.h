// SPDX-License-Identifier: MIT
#pragma once
// What the driver reads of the program's windows from outside: texts,
// classes, where the focus is, places, and the screen's pixels.
#include <windows.h>

#include <string>
#include <vector>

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

// The screen's pixels in a box of screen coordinates.
struct ScreenPixels {
    RECT box;
    std::vector<COLORREF> pixels;  // row by row, from the top
    COLORREF At(int x, int y) const  // screen coordinates
    {
        return pixels[static_cast<std::size_t>((y - box.top) * (box.right - box.left) + (x - box.left))];
    }
};
ScreenPixels ReadScreen(RECT box);
// A control's box on the screen, grown by `margin` pixels each side.
RECT ScreenBox(HWND control, int margin = 0);
// WCAG's contrast ratio of two colours.
double Contrast(COLORREF one, COLORREF other);
// How many pixels differ by at least `ratio` between two reads of one box.
int ChangedPixels(const ScreenPixels& one, const ScreenPixels& other, double ratio = 3);

}  // namespace driver
