// SPDX-License-Identifier: MIT
#include "NameStrokes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "Gbk.h"

namespace quolmar {

namespace {

constexpr std::int64_t MaxScore = std::numeric_limits<std::int32_t>::max();

// Pairs summed between two saturation checks: few enough that a block's sum fits
// in 32 bits (30 strokes a pair at most), enough to keep the check out of the loop.
constexpr std::size_t PairsPerBlock = std::size_t{1} << 24;

// GetPairStrokes for every (lead, trail), one byte each: one load per pair and
// no branch on whether the pair is a hanzi, which names mix unpredictably.
using PairWeights = std::array<std::uint8_t, 256 * 256>;

const PairWeights& GetPairWeights() noexcept
{
    static const PairWeights weights = [] {
        PairWeights table{};
        for (unsigned pair = 0; pair < table.size(); ++pair)
            table[pair] = static_cast<std::uint8_t>(GetPairStrokes(static_cast<unsigned char>(pair >> 8),
                                                                   static_cast<unsigned char>(pair & 0xFF)));
        return table;
    }();
    return weights;
}

// Sums the weights of `count` pairs; the caller keeps count within PairsPerBlock.
std::uint32_t SumPairs(const unsigned char* bytes, std::size_t count, const PairWeights& weights) noexcept
{
    std::uint32_t sum = 0;
    for (std::size_t pair = 0; pair < count; ++pair)
        sum += weights[std::size_t{bytes[2 * pair]} << 8 | bytes[2 * pair + 1]];
    return sum;
}

}  // namespace

std::int32_t GetNameStrokes(std::string_view name) noexcept
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.data());
    const PairWeights& weights = GetPairWeights();
    std::size_t pairs = name.size() / 2;
    // An odd length ends with (last byte, 0), and no pair with a zero trail is a hanzi.
    const std::uint32_t oddEnd = name.size() % 2;
    if (pairs <= PairsPerBlock)  // every real name
        return static_cast<std::int32_t>(SumPairs(bytes, pairs, weights) + oddEnd);

    std::int64_t sum = oddEnd;
    while (pairs > 0) {
        const std::size_t block = std::min(pairs, PairsPerBlock);
        sum += SumPairs(bytes, block, weights);
        if (sum > MaxScore)
            return static_cast<std::int32_t>(MaxScore);
        bytes += 2 * block;
        pairs -= block;
    }
    return static_cast<std::int32_t>(sum);
}

namespace {

// A character's weight when its bytes start a pair, for every code unit: the
// weight of its two bytes, or OneByte for a character of one byte (and a
// surrogate), which the full walk takes. One load per character for a name
// of two-byte characters, every hanzi name.
constexpr std::uint8_t OneByte = 0xFF;
using AlignedWeights = std::array<std::uint8_t, 0x10000>;

const AlignedWeights& GetAlignedWeights() noexcept
{
    static AlignedWeights weights;  // in place: more than the page's whole stack
    [[maybe_unused]] static const bool built = [] {
        const auto& codes = GetGbkCodeTable();
        const PairWeights& pairs = GetPairWeights();
        for (std::size_t unit = 0; unit < weights.size(); ++unit)
            weights[unit] = codes[unit] > 0xFF ? pairs[codes[unit]] : OneByte;
        return true;
    }();
    return weights;
}

struct Walk {
    std::uint64_t sum;    // 30 a pair: no name that fits in memory overflows it
    std::uint64_t bytes;  // in code page 936
};

// The walk from a pair boundary, byte by byte as the characters' codes come.
Walk WalkCodes(std::u16string_view name, const PairWeights& weights) noexcept
{
    std::uint64_t sum = 0, bytes = 0;
    int pending = -1;  // a byte still waiting for its partner
    GetGbkCodes(name, [&](GbkCode code) {
        bytes += code > 0xFF ? 2 : 1;
        if (code <= 0xFF) {
            if (pending < 0) {
                pending = code;
            } else {
                sum += weights[static_cast<std::size_t>(pending) << 8 | code];
                pending = -1;
            }
        } else if (pending < 0) {
            sum += weights[code];
        } else {  // a byte out of step: the lead ends one pair, the trail starts the next
            sum += weights[static_cast<std::size_t>(pending) << 8 | code >> 8];
            pending = code & 0xFF;
        }
    });
    if (pending >= 0)
        sum += weights[static_cast<std::size_t>(pending) << 8];
    return {sum, bytes};
}

}  // namespace

NameScore ScoreName(std::u16string_view name) noexcept
{
    // Two-byte characters one load each, while every pair starts at one; from
    // the first one-byte character on, the full walk.
    const AlignedWeights& aligned = GetAlignedWeights();
    std::uint64_t sum = 0;
    std::size_t i = 0;
    for (; i < name.size(); ++i) {
        const std::uint8_t weight = aligned[name[i]];
        if (weight == OneByte)
            break;
        sum += weight;
    }
    std::uint64_t bytes = 2 * std::uint64_t{i};
    name.remove_prefix(i);  // not substr(), whose range check would bring an exception into the page's module
    if (!name.empty()) {
        const Walk rest = WalkCodes(name, GetPairWeights());
        sum += rest.sum;
        bytes += rest.bytes;
    }
    return {static_cast<std::int32_t>(std::min<std::uint64_t>(sum, MaxScore)), (bytes + 1) / 2};
}

std::int32_t GetNameStrokes(std::u16string_view name) noexcept
{
    return ScoreName(name).strokes;
}

NameScore ScoreName(std::string_view name) noexcept
{
    return {GetNameStrokes(name), (std::uint64_t{name.size()} + 1) / 2};
}

}  // namespace quolmar
