// SPDX-License-Identifier: MIT
#include "FillIn.h"

namespace quolmar {

void AppendFilled(std::u16string& out, std::u16string_view format, std::span<const std::u16string_view> values)
{
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A final '%' is paired with NUL, which is no marker, so it is copied.
        const char16_t next = i + 1 < format.size() ? format[i + 1] : u'\0';
        // With two values, "%2" gives index 1 and is filled; "%3" gives 2 and stays.
        const auto which = static_cast<std::size_t>(next - u'1');
        if (format[i] == u'%' && next >= u'1' && which < values.size()) {
            out += values[which];
            ++i;
        } else {
            out += format[i];
        }
    }
}

}  // namespace quolmar
