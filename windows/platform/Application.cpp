// SPDX-License-Identifier: MIT
#include "Application.h"

#include <commctrl.h>

#include <algorithm>

namespace quolmar {

namespace {
TApplication application;
}
TApplication* Application = &application;

void TApplication::Initialize(HINSTANCE instance)
{
    instance_ = instance;
    // For a program started without the manifest (a debugger, a test harness):
    // the same awareness it declares.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    // The system's link control; the tooltip's class comes with the first verdict.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LINK_CLASS};
    InitCommonControlsEx(&controls);
}

void TApplication::Dispatch(MSG& message)
{
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (root && std::find(forms_.begin(), forms_.end(), root) != forms_.end() && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int TApplication::Run()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        Dispatch(message);
    return static_cast<int>(message.wParam);
}

bool TApplication::RunModal(HWND window)
{
    HWND owner = GetWindow(window, GW_OWNER);
    if (owner)
        EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    MSG message;
    bool running = true;
    while (IsWindowVisible(window)) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));  // for the outer loop
            running = false;
            break;
        }
        Dispatch(message);
    }
    EndModal(window);  // if it ended another way
    return running;
}

void TApplication::EndModal(HWND window)
{
    // The owner first: a window hidden while its owner is still disabled hands
    // the activation to another program's window, and the user has to click
    // back into this one.
    if (HWND owner = GetWindow(window, GW_OWNER))
        EnableWindow(owner, TRUE);
    ShowWindow(window, SW_HIDE);
}

}  // namespace quolmar
