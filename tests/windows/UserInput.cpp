// SPDX-License-Identifier: MIT
#include "UserInput.h"

namespace driver {

void Pump(DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(10);
    } while (GetTickCount64() < end);
}

bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (!condition()) {
        if (GetTickCount64() > end)
            return false;
        Pump(15);
    }
    return true;
}

void Send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Pump(60);
}

INPUT Key(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void PressKey(WORD key) { Send({Key(key, false), Key(key, true)}); }
void PressAlt(WORD key) { Send({Key(VK_MENU, false), Key(key, false), Key(key, true), Key(VK_MENU, true)}); }

void Type(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (wchar_t c : text)
        for (bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    Send(inputs);
}

// A menu command by its access keys, as a user types them. A menu takes the
// keyboard a moment after it opens: where the second key came too early, the
// menu is closed and the keys typed again.
bool ChooseFromMenu(HWND window, WORD menu, WORD item, const std::function<bool()>& done)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        SetForegroundWindow(window);
        PressAlt(menu);
        Pump(150);
        PressKey(item);
        if (WaitFor(done, 4000))
            return true;
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
    }
    return false;
}

POINT CentreOf(HWND window)
{
    RECT box;
    GetWindowRect(window, &box);
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// Wine moves the pointer of the X display too, and hears of each such move back
// a little later: a pointer moved twice in quick succession can be set back to
// its first place. So a move counts once the pointer stays where it was sent.
void MoveMouse(POINT at)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        Send({input});
        int steady = 0;
        POINT cursor{};
        for (int look = 0; look < 20 && steady < 5 && GetCursorPos(&cursor) && cursor.x == at.x && cursor.y == at.y;
             ++look) {
            ++steady;
            Pump(20);
        }
        if (steady >= 5)
            return;
    }
}

void Click(HWND window, POINT at)
{
    SetForegroundWindow(GetAncestor(window, GA_ROOT));
    MoveMouse(at.x < 0 ? CentreOf(window) : at);
    INPUT down{}, up{};
    down.type = up.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    Send({down});
    Send({up});
}

}  // namespace driver
