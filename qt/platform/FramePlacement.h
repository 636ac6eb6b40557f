// SPDX-License-Identifier: MIT
#pragma once
// Where a window opens on the screen.

class QPoint;
class QWidget;

namespace quolmar {

// Places the window's frame, title bar and all, at `position` on the screen,
// as a window manager honours it; call before the window is first shown.
// (Wayland lets no client place its windows.)
void PlaceFrame(QWidget* window, const QPoint& position);

}  // namespace quolmar
