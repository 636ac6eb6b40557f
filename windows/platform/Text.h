// SPDX-License-Identifier: MIT
#pragma once
// Text as Windows holds it, UTF-16: from the build's UTF-8 facts, read from
// a window.

#include <windows.h>

#include <string>
#include <string_view>

namespace quolmar {

std::wstring FromUtf8(std::string_view text);

// A window's text, whatever its length.
std::wstring WindowText(HWND window);

// The same as the engine takes it: Windows' wide text is UTF-16, so it is read
// straight into a UTF-16 string, with no copy to convert.
std::u16string WindowTextUtf16(HWND window);

}  // namespace quolmar
