// SPDX-License-Identifier: MIT
#include "ShowMessage.h"

#include <windows.h>

#include "Application.h"

namespace quolmar {

namespace {

HHOOK centringHook;

// Windows places a message box over its owner; this one belongs in the middle
// of the owner's screen, which it is moved to as it first activates.
LRESULT CALLBACK CentreOnScreen(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        RECT frame;
        if (GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &monitor) && GetWindowRect(box, &frame)) {
            const RECT& screen = monitor.rcMonitor;
            const int width = frame.right - frame.left, height = frame.bottom - frame.top;
            SetWindowPos(box, nullptr, screen.left + (screen.right - screen.left - width) / 2,
                         screen.top + (screen.bottom - screen.top - height) / 2, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        UnhookWindowsHookEx(centringHook);
        centringHook = nullptr;
        return 0;
    }
    return CallNextHookEx(centringHook, code, wParam, lParam);
}

}  // namespace

void ShowMessage(const wchar_t* text)
{
    centringHook = SetWindowsHookExW(WH_CBT, CentreOnScreen, nullptr, GetCurrentThreadId());
    MessageBoxW(GetActiveWindow(), text, Application->Title().c_str(), MB_OK);
    if (centringHook) {
        UnhookWindowsHookEx(centringHook);
        centringHook = nullptr;
    }
}

}  // namespace quolmar
