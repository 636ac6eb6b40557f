// SPDX-License-Identifier: MIT
#include "Press.h"

#include "PressTexts.h"
#include "Verdict.h"
#include "Working.h"

namespace quolmar {

namespace {

// The engine's own texts, which are valid UTF-8.
std::u16string Utf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (point < 0x10000) {
            out += static_cast<char16_t>(point);
        } else {
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        }
    }
    return out;
}

}  // namespace

Press PressButton(std::u16string_view name1, std::u16string_view name2)
{
    // The first field is checked first; neither is scored when one is empty.
    if (name1.empty() || name2.empty())
        return {PressOutcome::EmptyName, EmptyNameMessage, {}, {}, false, false};
    const Verdict verdict = GetVerdict(name1, name2);
    if (verdict.kind == VerdictKind::Special)
        return {PressOutcome::Special, {}, Utf16(verdict.text), {}, true, true};
    return {PressOutcome::Ordinary, {}, Utf16(verdict.text), GetWorking(name1, name2, verdict), false, false};
}

}  // namespace quolmar
