// SPDX-License-Identifier: MIT
#include "Gbk.h"

#include <array>
#include <bitset>

#include "GbkTable.h"

namespace quolmar {

namespace {

using Codes = std::array<GbkCode, 0x10000>;

// Calls visit(code) for each cell of the area, in code order.
template <class Visit>
void ForEachCell(const GbkArea& area, Visit&& visit)
{
    for (unsigned lead = area.firstLead; lead <= area.lastLead; ++lead)
        for (unsigned trail = area.firstTrail; trail <= area.lastTrail; ++trail)
            if (trail != 0x7F)
                visit(static_cast<GbkCode>(lead << 8 | trail));
}

// The code of every code unit, from the listed cells and the rules.
void Build(const GbkTable& table, Codes& codes)
{
    codes.fill(GbkUnmappable);
    for (unsigned unit = 0; unit < 0x80; ++unit)
        codes[unit] = static_cast<GbkCode>(unit);
    for (const GbkSingleByte& single : table.singleBytes)
        codes[single.unit] = single.byte;

    std::bitset<0x10000> taken;  // cells given a character
    const auto place = [&](char16_t unit, GbkCode code) {
        codes[unit] = code;
        taken[code] = true;  // unchecked: set() would bring in its exception
    };
    std::size_t listed = 0;
    for (const GbkArea& block : table.listedBlocks)
        ForEachCell(block, [&](GbkCode code) {
            if (const char16_t unit = table.listedCells[listed++])
                place(unit, code);
        });

    char16_t ideograph = table.firstIdeograph;
    const auto nextUnlisted = [&] {
        while (ideograph <= table.lastIdeograph && codes[ideograph] != GbkUnmappable)
            ++ideograph;
        return ideograph <= table.lastIdeograph;
    };
    for (const GbkArea& area : table.ideographAreas)
        ForEachCell(area, [&](GbkCode code) {
            if (!taken[code] && nextUnlisted())
                place(ideograph++, code);
        });

    char16_t privateUse = table.firstPrivateUse;
    const auto placePrivateUse = [&](GbkCode code) {
        if (!taken[code])
            place(privateUse++, code);
    };
    for (const GbkArea& area : table.userDefinedAreas)
        ForEachCell(area, placePrivateUse);
    ForEachCell(table.allCells, placePrivateUse);
}

}  // namespace

const Codes& GetGbkCodeTable() noexcept
{
    // Built at the first use, in place: 128 KiB that a program which never
    // scores a name does not need, and more than the page's whole stack.
    static Codes codes;
    [[maybe_unused]] static const bool built = (Build(CodePage936, codes), true);
    return codes;
}

std::string ToGbk(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    GetGbkBytes(text, [&](char byte) { bytes += byte; });
    return bytes;
}

}  // namespace quolmar
