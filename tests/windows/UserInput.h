// SPDX-License-Identifier: MIT
#pragma once
// The driver's hands: waiting as a user waits, and the keyboard and the mouse
// as a user works them (SendInput, which the program cannot tell from a user).
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace driver {

// Pumps this thread's messages (the accessibility events come as messages) while waiting.
void Pump(DWORD milliseconds);
// Whether `condition` holds within `milliseconds`, pumping meanwhile.
bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds = 10000);

void Send(std::vector<INPUT> inputs);
INPUT Key(WORD key, bool up);
void PressKey(WORD key);
void PressAlt(WORD key);
// Characters as a keyboard or an input method delivers them, Chinese included.
void Type(const std::wstring& text);
// A menu command by its access keys, done once `done` holds.
bool ChooseFromMenu(HWND window, WORD menu, WORD item, const std::function<bool()>& done);

POINT CentreOf(HWND window);
void MoveMouse(POINT at);
// At the window's centre, or at a point given in screen pixels.
void Click(HWND window, POINT at = {-1, -1});

}  // namespace driver
