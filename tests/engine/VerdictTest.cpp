// SPDX-License-Identifier: MIT
// The verdict for a pair of names: the built-in pair first, then the label.
#include <gtest/gtest.h>

#include <limits>
#include <iterator>

#include "Gbk.h"
#include "RelationTexts.h"
#include "Verdict.h"

using namespace quolmar;

namespace {

std::string Utf8(std::u16string_view text)
{
    std::string out;
    for (char16_t unit : text)
        out += unit < 0x80 ? std::string(1, static_cast<char>(unit)) : "U+" + std::to_string(unit);
    return out;
}

}  // namespace

// Every text a verdict can show, exactly: the spaces after entry 2 and before
// entries 5 and 17 are part of them.
TEST(Verdict, EveryLabelByDifference)
{
    const std::u16string_view labels[] = {
        u"亲密无间", u"永远和你在一起", u"水火不相容 ", u"知心朋友", u"心上人", u" 帮你做事的人", u"帮你的人",
        u"面和心不合", u"男女关系不正常", u"情投意合", u"关系马虎", u"尊敬你的人", u"爱你的人", u"适合你的",
        u"说你坏话的人", u"克星", u"救星", u" 忠心的人", u"狼心狗肺的人", u"单相思", u"山盟海誓", u"情敌",
        u"服从你的人", u"永远在一起", u"伴终生", u"恨你又爱你",
    };
    static_assert(std::size(labels) == 26);
    for (std::uint64_t difference = 0; difference < std::size(labels); ++difference)
        EXPECT_EQ(GetRelationLabel(difference), labels[difference]) << difference;
    for (std::uint64_t difference : {std::uint64_t{26}, std::uint64_t{27}, std::uint64_t{1000},
                                     std::numeric_limits<std::uint64_t>::max()})
        EXPECT_EQ(GetRelationLabel(difference), u"关系奇怪") << difference;
    EXPECT_EQ(SpecialVerdictText, u"甜蜜，相伴一生!");  // a full-width comma, an ASCII mark
}

// Each case as typed and as its bytes: the two entries agree.
TEST(Verdict, BuiltInPair)
{
    const struct { std::u16string_view name1, name2; bool builtIn; } cases[] = {
        {u"Tarvel", u"Mirenna", true},
        {u"Mirenna", u"Tarvel", true},
        {u"Tarvel", u"Tarvel", true},
        {u"Mirenna", u"Mirenna", true},
        {u"tarvel", u"Mirenna", false},
        {u"Tarvel ", u"Mirenna", false},
        {u"Tarvel", u" Mirenna", false},
        {u"Tarve", u"Mirenna", false},
        {u"Tarvel", u"", false},
        {std::u16string_view(u"Tarvel\0", 7), u"Mirenna", false},
        {u"Tarvel", u"张", false},
        {u"Ｔａｒｖｅｌ", u"Mirenna", false},  // full width: other bytes
        {u"Tarvel\U0001F600", u"Mirenna", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsBuiltInPair(c.name1, c.name2), c.builtIn) << Utf8(c.name1) << " / " << Utf8(c.name2);
        EXPECT_EQ(IsBuiltInPair(ToGbk(c.name1), ToGbk(c.name2)), c.builtIn) << Utf8(c.name1) << " / " << Utf8(c.name2);
    }
}

TEST(Verdict, OutcomeForTwoNames)
{
    const struct { std::u16string_view name1, name2; Verdict verdict; } cases[] = {
        {u"Tarvel", u"Mirenna", {VerdictKind::Special, u"甜蜜，相伴一生!"}},
        {u"Mirenna", u"Mirenna", {VerdictKind::Special, u"甜蜜，相伴一生!"}},
        {u"TARVEL", u"Mirenna", {VerdictKind::Ordinary, u"永远和你在一起", 3, 4, 1, 3, 4}},  // 3 and 4 pairs of letters
        {u"张三", u"李四", {VerdictKind::Ordinary, u"水火不相容 ", 10, 12, 2, 2, 2}},
        {u"李四", u"张三", {VerdictKind::Ordinary, u"水火不相容 ", 12, 10, 2, 2, 2}},  // swapped
        {u"王小明", u"a", {VerdictKind::Ordinary, u"说你坏话的人", 15, 1, 14, 3, 1}},
        {u"爨爨", u"a", {VerdictKind::Ordinary, u"关系奇怪", 60, 1, 59, 2, 1}},
        {u"爨", u"爨三", {VerdictKind::Ordinary, u"知心朋友", 30, 33, 3, 1, 2}},
        {u"a张", u"张", {VerdictKind::Ordinary, u" 帮你做事的人", 2, 7, 5, 2, 1}},  // (61 D5) (C5 00)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetVerdict(c.name1, c.name2), c.verdict) << Utf8(c.name1) << " / " << Utf8(c.name2);
        EXPECT_EQ(GetVerdict(ToGbk(c.name1), ToGbk(c.name2)), c.verdict) << Utf8(c.name1) << " / " << Utf8(c.name2);
    }
}
