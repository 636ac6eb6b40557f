// SPDX-License-Identifier: MIT
#pragma once
// What Windows asks of every program for the user's eyes, read as it stands:
// Settings → Accessibility → Contrast themes, and Visual effects → Animation
// effects. Windows tells the windows when either changes (WM_SETTINGCHANGE,
// WM_SYSCOLORCHANGE, WM_THEMECHANGED).

namespace quolmar {

bool HighContrastOn();
// True where Windows cannot say.
bool AnimationsOn();

}  // namespace quolmar
