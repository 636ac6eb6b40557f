// SPDX-License-Identifier: MIT
// The verdict for a pair of names: the built-in pair first, then the label.
#include <gtest/gtest.h>

#include <limits>
#include <iterator>

#include "RelationTexts.h"
#include "Verdict.h"

using namespace quolmar;

// Every text a verdict can show, exactly: the spaces after entry 2 and before
// entries 5 and 17 are part of them.
TEST(Verdict, EveryLabelByDifference)
{
    const std::string_view labels[] = {
        "亲密无间", "永远和你在一起", "水火不相容 ", "知心朋友", "心上人", " 帮你做事的人", "帮你的人",
        "面和心不合", "男女关系不正常", "情投意合", "关系马虎", "尊敬你的人", "爱你的人", "适合你的",
        "说你坏话的人", "克星", "救星", " 忠心的人", "狼心狗肺的人", "单相思", "山盟海誓", "情敌",
        "服从你的人", "永远在一起", "伴终生", "恨你又爱你",
    };
    static_assert(std::size(labels) == 26);
    for (std::uint64_t difference = 0; difference < std::size(labels); ++difference)
        EXPECT_EQ(GetRelationLabel(difference), labels[difference]) << difference;
    for (std::uint64_t difference : {std::uint64_t{26}, std::uint64_t{27}, std::uint64_t{1000},
                                     std::numeric_limits<std::uint64_t>::max()})
        EXPECT_EQ(GetRelationLabel(difference), "关系奇怪") << difference;
    EXPECT_EQ(SpecialVerdictText, "甜蜜，相伴一生!");  // a full-width comma, an ASCII mark
}

TEST(Verdict, BuiltInPair)
{
    const struct { std::string_view name1, name2; bool builtIn; } cases[] = {
        {"Tarvel", "Mirenna", true},
        {"Mirenna", "Tarvel", true},
        {"Tarvel", "Tarvel", true},
        {"Mirenna", "Mirenna", true},
        {"tarvel", "Mirenna", false},
        {"Tarvel ", "Mirenna", false},
        {"Tarvel", " Mirenna", false},
        {"Tarve", "Mirenna", false},
        {"Tarvel", "", false},
        {std::string_view("Tarvel\0", 7), "Mirenna", false},
        {"Tarvel", "\xD5\xC5", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBuiltInPair(c.name1, c.name2), c.builtIn) << c.name1 << " / " << c.name2;
}

TEST(Verdict, OutcomeForTwoNames)
{
    const struct { std::string_view name1, name2; Verdict verdict; } cases[] = {
        {"Tarvel", "Mirenna", {VerdictKind::Special, "甜蜜，相伴一生!"}},
        {"Mirenna", "Mirenna", {VerdictKind::Special, "甜蜜，相伴一生!"}},
        {"TARVEL", "Mirenna", {VerdictKind::Ordinary, "永远和你在一起", 3, 4, 1}},  // 3 and 4 pairs of letters
        {"\xD5\xC5\xC8\xFD", "\xC0\xEE\xCB\xC4", {VerdictKind::Ordinary, "水火不相容 ", 10, 12, 2}},  // 张三 10, 李四 12
        {"\xC0\xEE\xCB\xC4", "\xD5\xC5\xC8\xFD", {VerdictKind::Ordinary, "水火不相容 ", 12, 10, 2}},  // swapped
        {"\xCD\xF5\xD0\xA1\xC3\xF7", "a", {VerdictKind::Ordinary, "说你坏话的人", 15, 1, 14}},  // 王小明 15, a 1
        {"\xEC\xE0\xEC\xE0", "a", {VerdictKind::Ordinary, "关系奇怪", 60, 1, 59}},  // 爨爨 60, a 1
        {"\xEC\xE0", "\xEC\xE0\xC8\xFD", {VerdictKind::Ordinary, "知心朋友", 30, 33, 3}},  // 30, 爨三 33
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetVerdict(c.name1, c.name2), c.verdict) << c.name1 << " / " << c.name2;
}
