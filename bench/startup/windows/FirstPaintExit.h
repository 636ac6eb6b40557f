// SPDX-License-Identifier: MIT
#pragma once
// For the start-up benchmark: ends a Windows program right after the first
// paint of its first window, by a hook on the thread's messages installed
// before main runs. Include it in exactly one source file.
#include <windows.h>

namespace {

constexpr UINT FirstPaintDone = WM_APP + 0x51;
HHOOK queuedHook, sentHook;

// A top-level window's first WM_PAINT, from the queue or sent by UpdateWindow:
// a message posted then comes after that paint is done, and ends the process.
void Painted(const HWND window, UINT message)
{
    static bool painted = false;
    if (message == WM_PAINT && !painted && !(GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) {
        painted = true;
        PostThreadMessageW(GetCurrentThreadId(), FirstPaintDone, 0, 0);
    }
}

LRESULT CALLBACK WatchQueued(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& message = *reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        if (message.message == FirstPaintDone)
            ExitProcess(0);
        Painted(message.hwnd, message.message);
    }
    return CallNextHookEx(queuedHook, code, wParam, lParam);
}

LRESULT CALLBACK WatchSent(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION)
        Painted(sent.hwnd, sent.message);
    return CallNextHookEx(sentHook, code, wParam, lParam);
}

const bool firstPaintWatched = [] {
    queuedHook = SetWindowsHookExW(WH_GETMESSAGE, WatchQueued, nullptr, GetCurrentThreadId());
    sentHook = SetWindowsHookExW(WH_CALLWNDPROCRET, WatchSent, nullptr, GetCurrentThreadId());
    return queuedHook && sentHook;
}();

}  // namespace
