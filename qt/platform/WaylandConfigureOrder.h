// SPDX-License-Identifier: MIT
#pragma once
// Qt before 6.8 on Wayland: a configure's new state reaches a window before the
// size that goes with it. Built only for those versions (CMakeLists.txt):
// dropping them deletes this file and its one call. Kept honest by the
// Wayland tests' maximize and fullscreen cases (tests/qt/WaylandTest.cpp, on
// weston, sway, KWin and mutter), on Debian 12's Qt 6.4.

namespace quolmar {

// Once for the application, before its first window is shown.
void ApplyWaylandConfiguresInOrder();

}  // namespace quolmar
