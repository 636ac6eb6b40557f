// SPDX-License-Identifier: MIT
#pragma once
// A window of one designed size, which the user can neither resize nor maximize,
// kept so on Wayland, where a compositor may impose a size.

class QWidget;

namespace quolmar {

// Call once the window's minimum and maximum sizes are its designed size (or its
// layout's constraint is QLayout::SetFixedSize), and again if it sets them anew.
//
// Most platforms simply hold the window to that size. A Wayland compositor may
// impose a size all the same (weston maximizes any window on Super+Shift+M) and
// disconnects a client that does not take it; there the window takes whatever
// size it is given, asks to be a normal window again, and returns to its size.
void KeepDesignedSize(QWidget* window);

// Maximized as the compositor has it (the widget's state), or as the window has
// asked for it (the native window's): either way a compositor's size may come.
bool MaximizedOrAsked(const QWidget* window);

}  // namespace quolmar
