// SPDX-License-Identifier: MIT
#pragma once
// The windows are designed at 96 DPI and drawn at the monitor's.

#include <windows.h>

namespace quolmar {

inline constexpr UINT DesignedDpi = USER_DEFAULT_SCREEN_DPI;  // 96

inline int Scale(int designed, UINT dpi)
{
    return MulDiv(designed, static_cast<int>(dpi), DesignedDpi);
}

inline RECT Scale(RECT designed, UINT dpi)
{
    return {Scale(designed.left, dpi), Scale(designed.top, dpi), Scale(designed.right, dpi),
            Scale(designed.bottom, dpi)};
}

}  // namespace quolmar
