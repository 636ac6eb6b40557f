// SPDX-License-Identifier: MIT
#include "Text.h"

#include <vector>

#include "FillIn.h"

namespace quolmar {

std::wstring FromUtf8(std::string_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::wstring FillIn(std::wstring_view format, std::initializer_list<std::wstring_view> values)
{
    // Windows' wide text is UTF-16, as the engine's.
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    auto utf16 = [](std::wstring_view text) {
        return std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size());
    };
    std::vector<std::u16string_view> wide;
    for (std::wstring_view value : values)
        wide.push_back(utf16(value));
    std::u16string filled;
    AppendFilled(filled, utf16(format), wide);
    return {filled.begin(), filled.end()};
}

std::wstring WindowText(HWND window)
{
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
