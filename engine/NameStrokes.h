// SPDX-License-Identifier: MIT
#pragma once
// The stroke score of a name: its GBK bytes, two at a time.

#include <cstdint>
#include <string_view>

#include "StrokeTable.h"

namespace quolmar {

// The weight of one two-byte unit: its stroke count when it is a GB2312 hanzi,
// 1 for anything else (ASCII pairs, full-width symbols, GBK beyond GB2312).
constexpr std::int32_t GetPairStrokes(unsigned char lead, unsigned char trail) noexcept
{
    // Unsigned wrap-around turns "below the first byte" into "too large".
    const unsigned row = lead - StrokeTableFirstLead;
    const unsigned column = trail - StrokeTableFirstTrail;
    if (row < StrokeTableRows && column < StrokeTableColumns)
        return StrokeTable[row * StrokeTableColumns + column];
    return 1;
}

// Sums GetPairStrokes over the name's bytes taken two at a time from the first
// byte, whatever the characters are: an ASCII byte at an odd position shifts the
// pairing of everything after it. An odd length ends with the pair (last byte, 0).
// The name may hold any bytes, zeros included; no byte past its end is read.
// This byte-level entry is the fuzzer's and the tests'; names as typed are
// scored from UTF-16 below.
//
// A score never exceeds INT32_MAX: a name whose sum would not fit (over about
// 143 million bytes of hanzi) scores INT32_MAX, so scores are never negative and
// the difference of two scores always fits in 32 bits.
std::int32_t GetNameStrokes(std::string_view name) noexcept;

// The same for a name as typed: its bytes in code page 936 (Gbk.h), walked as
// they are converted, with no copy of them made.
std::int32_t GetNameStrokes(std::u16string_view name) noexcept;

// A name's score and how many pairs its walk took, counting an odd last byte
// as one: what a verdict's working shows.
struct NameScore {
    std::int32_t strokes;
    std::uint64_t pairs;
};
NameScore ScoreName(std::string_view name) noexcept;
NameScore ScoreName(std::u16string_view name) noexcept;

}  // namespace quolmar
