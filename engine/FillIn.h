// SPDX-License-Identifier: MIT
#pragma once
// A template's "%1" … "%9" filled in with the values, in one pass: a value is
// never read for markers itself, so a name holding "%2" or an address holding
// "%20" shows as it is. A marker with no value stays as it is.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quolmar {

void AppendFilled(std::u16string& out, std::u16string_view format, std::span<const std::u16string_view> values);

inline void AppendFilled(std::u16string& out, std::u16string_view format,
                         std::initializer_list<std::u16string_view> values)
{
    AppendFilled(out, format, std::span(values.begin(), values.size()));
}

inline std::u16string FillIn(std::u16string_view format, std::initializer_list<std::u16string_view> values)
{
    std::u16string out;
    AppendFilled(out, format, values);
    return out;
}

}  // namespace quolmar
