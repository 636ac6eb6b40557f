// SPDX-License-Identifier: MIT
// The floor for the Windows program's start-up: the main window's menu bar,
// controls and font, in a window of its size under the program's manifest
// (Common Controls 6, per-monitor DPI), and nothing more: no skin, no icons,
// no About window. Ends after its first paint.
#include <windows.h>
#include <commctrl.h>

#include "ControlWindows.h"
#include "FirstPaintExit.h"
#include "Forms.h"

using namespace quolmar;

// Measures and builds everything at the system DPI, then leaves the ending to the hooks in
// FirstPaintExit.h, which are in place before this function starts.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    // Comes before the DPI query and the first window: a process unaware of DPI is told 96 and has
    // its window stretched.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LINK_CLASS};
    InitCommonControlsEx(&controls);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour in place of a brush is passed as its index plus one, so that index 0 differs
    // from no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"SameControlsWindow";
    RegisterClassW(&windowClass);

    HMENU bar = CreateMenuBar(Form1::Menus);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    const UINT dpi = GetDpiForSystem();
    // Designed sizes are for 96 DPI: at 144, 100 pixels become 150.
    RECT frame{0, 0, MulDiv(Form1::Window.clientWidth, dpi, 96), MulDiv(Form1::Window.clientHeight, dpi, 96)};
    // TRUE makes room for the menu bar; left and top turn negative, hence the subtractions below.
    AdjustWindowRectExForDpi(&frame, style, TRUE, 0, dpi);
    HWND window = CreateWindowExW(0, L"SameControlsWindow", Form1::Window.caption, style | WS_CLIPCHILDREN,
                                  MulDiv(Form1::Window.left, dpi, 96), MulDiv(Form1::Window.top, dpi, 96),
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, bar, instance, nullptr);
    // A negative height asks for character height without internal leading: 9 points at 96 DPI
    // give -12.
    HFONT font = CreateFontW(-MulDiv(Form1::Window.fontPointSize, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE,
                             FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, Form1::Window.fontFace);
    for (const ControlSpec* control : Form1::Controls) {
        const ControlWindow child = WindowFor(*control);
        // Owner-drawn buttons would stay blank, since DefWindowProcW does not draw them. For a
        // child window the menu argument carries its id.
        HWND made = CreateWindowExW(0, child.windowClass, child.text.c_str(), child.style & ~BS_OWNERDRAW,
                                    MulDiv(control->left, dpi, 96), MulDiv(control->top, dpi, 96),
                                    MulDiv(control->width, dpi, 96), MulDiv(control->height, dpi, 96), window,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(control->id)), instance, nullptr);
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    ShowWindow(window, show);
    // Sends WM_PAINT directly, past the queue, so WatchSent sees it and posts FirstPaintDone.
    UpdateWindow(window);
    MSG message;
    // Fetching FirstPaintDone here runs WatchQueued, which ends the process inside the call.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
