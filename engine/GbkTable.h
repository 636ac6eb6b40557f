// SPDX-License-Identifier: MIT
#pragma once
// Code page 936 (GBK as Windows has it), as the few cells that must be listed
// and the rules that place all the others. Gbk.cpp builds the conversion from it.

#include <span>

namespace quolmar {

// The cells of lead bytes firstLead..lastLead and trail bytes
// firstTrail..lastTrail, in code order; 0x7F is never a trail byte.
struct GbkArea {
    unsigned char firstLead, lastLead, firstTrail, lastTrail;
};

struct GbkSingleByte {
    char16_t unit;
    unsigned char byte;
};

struct GbkTable {
    // Beside ASCII, which is itself.
    std::span<const GbkSingleByte> singleBytes;
    // Each block's cells in code order, one code unit each; 0 for a cell the
    // rules below place.
    std::span<const GbkArea> listedBlocks;
    std::span<const char16_t> listedCells;
    // The ideographs firstIdeograph..lastIdeograph not listed, in Unicode
    // order, take the free cells of these areas in code order.
    char16_t firstIdeograph, lastIdeograph;
    std::span<const GbkArea> ideographAreas;
    // The private use area from firstPrivateUse: the cells of the user-defined
    // areas in this order, then every cell of allCells still free, in code order.
    std::span<const GbkArea> userDefinedAreas;
    char16_t firstPrivateUse;
    GbkArea allCells;
};

extern const GbkTable CodePage936;

}  // namespace quolmar
