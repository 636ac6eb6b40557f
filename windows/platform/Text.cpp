// SPDX-License-Identifier: MIT
#include "Text.h"

#include <charconv>

namespace quolmar {

namespace {

// std::to_wstring would bring the C runtime's whole printf into the program.
std::wstring Decimal(long long number)
{
    char digits[24];  // a sign and the 19 digits of the largest long long
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return std::wstring(digits, end);
}

}  // namespace

std::wstring FromUtf8(std::string_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::wstring FillIn(std::wstring format, std::initializer_list<std::wstring> values)
{
    // The highest number first, so that "%1" is not read out of a "%10".
    for (std::size_t i = values.size(); i-- > 0;) {
        const std::wstring marker = L"%" + Decimal(static_cast<long long>(i + 1));
        const std::wstring& value = values.begin()[i];
        for (auto at = format.find(marker); at != std::wstring::npos; at = format.find(marker, at + value.size()))
            format.replace(at, marker.size(), value);
    }
    return format;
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
