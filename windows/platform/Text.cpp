// SPDX-License-Identifier: MIT
#include "Text.h"

namespace quolmar {

// Converts UTF-8 to UTF-16, reads window text and fills numbered templates. Where Windows supplies
// the text, its length is asked for first, a buffer of that size is filled, and the string ends up
// without a terminator. No state is kept between calls.
std::wstring FromUtf8(std::string_view text)
{
    // MultiByteToWideChar treats a length of zero as an error.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::wstring WindowText(HWND window)
{
    // One extra place for the terminator, which GetWindowTextW writes but does not count; the
    // resize drops it.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::u16string WindowTextUtf16(HWND window)
{
    static_assert(sizeof(char16_t) == sizeof(WCHAR));
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, reinterpret_cast<LPWSTR>(text.data()), static_cast<int>(text.size()))));
    return text;
}

}  // namespace quolmar
