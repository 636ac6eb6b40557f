// SPDX-License-Identifier: MIT
// The two-byte walk over a name's GBK bytes.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Gbk.h"
#include "NameStrokes.h"

using namespace quolmar;

TEST(NameStrokes, ScoresOfNames)
{
    const struct { std::string_view name; std::int32_t score; const char* what; } cases[] = {
        {"", 0, "empty"},
        {" ", 1, "one space"},
        {"a", 1, "one letter: (a, 0)"},
        {"ab", 1, "two letters"},
        {"Tom", 2, "three letters"},
        {"\xD5\xC5", 7, "张"},
        {"\xD5\xC5\xC8\xFD", 10, "张三"},
        {"\xC0\xEE\xCB\xC4", 12, "李四"},
        {"\xCD\xF5\xD0\xA1\xC3\xF7", 15, "王小明"},
        {"a\xD5\xC5", 2, "a张: (61 D5) (C5 0)"},
        {"\xD5\xC5" "a", 8, "张a"},
        {"\xA3\xAC", 1, "full-width comma"},
        {"\xD7\xFA", 0, "unassigned cell"},
        {"\xF7\xFE", 23, "齄, last cell"},
        {"\xEC\xE0", 30, "爨"},
        {"\x81\x40", 1, "GBK beyond GB2312: lead below B0"},
        {"\xB0\x40", 1, "GBK beyond GB2312: trail below A1"},
        {"\xF8\xA1", 1, "lead F8"},
        {"\xB0\xFF", 1, "trail FF"},
        {std::string_view("\0\0", 2), 1, "zero bytes"},
        {std::string_view("\xD5\xC5\0\xD5\xC5", 5), 9, "张, zero, 张 split: (D5 C5) (00 D5) (C5 0)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNameStrokes(c.name), c.score) << c.what;
}

TEST(NameStrokes, PairWeightOverEveryByteCombination)
{
    for (unsigned lead = 0; lead < 256; ++lead) {
        for (unsigned trail = 0; trail < 256; ++trail) {
            const bool hanziCell = lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
            const std::int32_t expected = hanziCell ? StrokeTable[(lead - 0xB0) * 94 + (trail - 0xA1)] : 1;
            ASSERT_EQ(GetPairStrokes(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)), expected)
                << std::hex << lead << ' ' << trail;
        }
    }
}

TEST(NameStrokes, ReadsNothingPastTheEnd)
{
    // The byte after the name is 张's trail byte, but an odd length pairs with a zero.
    const char buffer[] = "\xD5\xC5\xD5\xC5";
    EXPECT_EQ(GetNameStrokes(std::string_view(buffer, 3)), 7 + 1);
    EXPECT_EQ(GetNameStrokes(std::string_view(buffer + 1, 1)), 1);  // (C5 0), not (C5 D5)
}

TEST(NameStrokes, SaturatesInsteadOfOverflowing)
{
    const std::int64_t max = std::numeric_limits<std::int32_t>::max();
    // 爨 (30) repeated until the sum passes INT32_MAX.
    std::string name;
    for (std::int64_t pairs = max / 30 + 2; pairs > 0; --pairs)
        name += "\xEC\xE0";
    EXPECT_EQ(GetNameStrokes(name), max);

    // Exactly INT32_MAX is reached without saturating: 71582788 × 30 + 7 (李).
    name.resize(2 * static_cast<std::size_t>(max / 30));
    name += "\xC0\xEE";
    EXPECT_EQ(GetNameStrokes(name), max);
    name.resize(name.size() - 4);
    EXPECT_EQ(GetNameStrokes(name), max - 30 - 7);
}

// As typed, a name scores what its bytes score: the walk keeps the pairing when
// a one-byte character puts everything after it out of step.
TEST(NameStrokes, AsTypedScoresItsBytes)
{
    const struct { std::u16string_view name; std::int32_t score; } cases[] = {
        {u"", 0},
        {u"张三", 10},
        {u"a张", 2},         // (61 D5) (C5 00)
        {u"张a三", 7 + 1 + 1},  // (D5 C5) (61 C8) (FD 00)
        {u"€张", 1 + 1},     // (80 D5) (C5 00)
        {std::u16string_view(u"\0张", 2), 2},
        {u"\U0001F600张", 1 + 1},  // (3F D5) (C5 00)
        {u"\xD800张", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetNameStrokes(c.name), GetNameStrokes(ToGbk(c.name))) << c.name.size();
        EXPECT_EQ(GetNameStrokes(c.name), c.score) << c.name.size();
    }
}
