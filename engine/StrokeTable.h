// SPDX-License-Identifier: MIT
#pragma once
// The stroke count of every hanzi of GB2312, indexed by code point.

#include <array>
#include <cstddef>
#include <cstdint>

namespace quolmar {

// The hanzi rows of GB2312: level 1 (lead bytes B0..D7, pinyin order) and
// level 2 (D8..F7, by radical), each row one trail byte A1..FE per column.
inline constexpr unsigned StrokeTableFirstLead = 0xB0;
inline constexpr unsigned StrokeTableFirstTrail = 0xA1;
inline constexpr std::size_t StrokeTableRows = 72;
inline constexpr std::size_t StrokeTableColumns = 94;
inline constexpr std::size_t StrokeTableSize = StrokeTableRows * StrokeTableColumns;
static_assert(StrokeTableSize == 6768);

// Entry (lead - B0) * 94 + (trail - A1): the total stroke count of the simplified
// character at that code point; 0 for the five unassigned code points D7FA..D7FE.
// One byte each: no count reaches 128 (the largest is 30).
extern const std::array<std::int8_t, StrokeTableSize> StrokeTable;

// The Unicode version of the Unihan data the table was generated from.
extern const char StrokeTableUnicodeVersion[];

}  // namespace quolmar
