// SPDX-License-Identifier: MIT
#pragma once
// How an ordinary verdict came about, pair by pair, as the result line
// explains it: each name's pairs in the order its walk takes them, each with the
// text its two bytes came from and its weight, then the name's sum; then the
// difference. The texts are the main window's (PressTexts.h).

#include <cstddef>
#include <string>
#include <string_view>

#include "Verdict.h"

namespace quolmar {

// Pairs listed for a name; one more item gives how many are left and their
// weight, so that the numbers shown add up to the sum for a name of any length.
inline constexpr std::size_t WorkingPairsListed = 12;

// The working of the ordinary verdict for the two names as typed. Its length
// does not grow with the names'.
std::u16string GetWorking(std::u16string_view name1, std::u16string_view name2, const Verdict& verdict);

}  // namespace quolmar
