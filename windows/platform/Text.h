// SPDX-License-Identifier: MIT
#pragma once
// The engine speaks UTF-8, Windows UTF-16.

#include <windows.h>

#include <string>
#include <string_view>

namespace quolmar {

std::wstring FromUtf8(std::string_view text);

// A window's text, whatever its length.
std::wstring WindowText(HWND window);

}  // namespace quolmar
