// SPDX-License-Identifier: MIT
#pragma once
// What a press of the main window's button shows, for the two names as the
// user typed them (UTF-16), all of it: every shell reads its fields, asks this,
// and applies the answer (the result line and its working, the heart, then the
// message), with no rule of its own.

#include <cstddef>
#include <string>
#include <string_view>

namespace quolmar {

// The most a name field holds, in UTF-16 code units, in every shell: as much
// as Windows' edit control holds by default, the design's own.
inline constexpr std::size_t NameCapacity = 32767;

enum class PressOutcome {
    EmptyName,  // a name is empty: the message, and the result line stays empty
    Special,    // the built-in pair: its text, the heart shown and its ticks reset
    Ordinary,   // a relation label, and its working
};

struct Press {
    PressOutcome outcome;
    std::u16string_view message;  // the message box's text, shown last; empty but for EmptyName
    std::u16string text;          // the result line's text; empty for EmptyName
    std::u16string working;       // the result line's tooltip and description; empty but for Ordinary
    bool heartShown;              // the heart shown where it was last, else hidden
    bool heartRestarted;          // its ticks counted from 0 again
};

Press PressButton(std::u16string_view name1, std::u16string_view name2);

}  // namespace quolmar
