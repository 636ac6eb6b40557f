// SPDX-License-Identifier: MIT
#include "Working.h"

#include <cstdint>
#include <initializer_list>

#include "FillIn.h"
#include "Gbk.h"
#include "NameStrokes.h"
#include "PressTexts.h"

namespace quolmar {

namespace {

// Fills the buffer from its end, lowest digit first; the do-while makes 0 come out as "0" rather
// than as empty text.
std::u16string Decimal(std::uint64_t value)
{
    // The largest 64-bit value has 20 digits, so no terminator fits or is needed.
    char16_t digits[20];
    std::size_t start = sizeof digits / sizeof digits[0];
    do
        digits[--start] = static_cast<char16_t>(u'0' + value % 10);
    while (value /= 10);
    return {digits + start, digits + sizeof digits / sizeof digits[0]};
}

// "张 7 + 三 3 = 10 画": the name's first pairs, the rest in one item, its sum.
std::u16string NameSum(std::u16string_view name, std::int32_t strokes, std::uint64_t pairs)
{
    std::u16string items, pairText;
    std::uint64_t listed = 0;
    std::int64_t listedWeight = 0;
    // A zero byte can begin a pair, so "none" is -1.
    int pending = -1;  // the first byte of a pair begun
    // Leaves pending alone: a caller that used it up resets it.
    const auto closePair = [&](int lead, int trail) {
        const std::int32_t weight = GetPairStrokes(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
        if (listed > 0)
            items += WorkingPairJoin;
        AppendFilled(items, WorkingPairTemplate, {pairText, Decimal(static_cast<std::uint64_t>(weight))});
        pairText.clear();
        ++listed;
        listedWeight += weight;
    };
    ForEachGbkCharacter(name, [&](GbkCode code, std::u16string_view character) {
        if (code <= 0xFF) {
            pairText += character;
            if (pending < 0) {
                pending = code;
            } else {
                closePair(pending, code);
                pending = -1;
            }
        } else if (pending < 0) {
            pairText += character;
            closePair(code >> 8, code & 0xFF);
        } else {  // out of step: the character's bytes end one pair and start the next
            // For "a张b" the pairs are (a, first byte of 张) and (second byte of 张, b), so 张 is
            // named as a part in both.
            AppendFilled(pairText, WorkingCharacterPartTemplate, {character});
            closePair(pending, code >> 8);
            pending = -1;
            // With the list full, a half begun here would be closed after the walk as an extra
            // pair with a false zero.
            if (listed < WorkingPairsListed) {
                AppendFilled(pairText, WorkingCharacterPartTemplate, {character});
                pending = code & 0xFF;
            }
        }
        return listed < WorkingPairsListed;
    });
    // A trail of 0 lies outside the table's columns, so this pair weighs 1.
    if (pending >= 0)  // an odd end pairs with a zero
        closePair(pending, 0);
    // With 15 pairs and 12 listed, the last item stands for 3. Its weight is a subtraction, so
    // strokes and pairs must come from scoring this same name.
    if (pairs > listed) {
        items += WorkingPairJoin;
        AppendFilled(items, WorkingRestTemplate,
                     {Decimal(pairs - listed), Decimal(static_cast<std::uint64_t>(strokes - listedWeight))});
    }
    std::u16string sum;
    AppendFilled(sum, WorkingSumTemplate, {items, Decimal(static_cast<std::uint64_t>(strokes))});
    return sum;
}

}  // namespace

// Walks the names again only for the listed pairs; the totals are the verdict's, which must be for
// these names in this order.
std::u16string GetWorking(std::u16string_view name1, std::u16string_view name2, const Verdict& verdict)
{
    std::u16string working;
    AppendFilled(working, WorkingTemplate,
                 {NameSum(name1, verdict.strokes1, verdict.pairs1), NameSum(name2, verdict.strokes2, verdict.pairs2),
                  Decimal(verdict.difference)});
    return working;
}

}  // namespace quolmar
