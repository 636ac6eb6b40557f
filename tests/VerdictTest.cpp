// The verdict for a pair of names: the built-in pair first, then the label.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "RelationTexts.h"
#include "Verdict.h"

using namespace quolmar;

TEST(Verdict, LabelTextsAreExact)
{
    // The spaces are part of the texts.
    EXPECT_EQ(RelationLabels[2], "\xE6\xB0\xB4\xE7\x81\xAB\xE4\xB8\x8D\xE7\x9B\xB8\xE5\xAE\xB9 ");        // "水火不相容 "
    EXPECT_EQ(RelationLabels[5], " \xE5\xB8\xAE\xE4\xBD\xA0\xE5\x81\x9A\xE4\xBA\x8B\xE7\x9A\x84\xE4\xBA\xBA");  // " 帮你做事的人"
    EXPECT_EQ(RelationLabels[17], " \xE5\xBF\xA0\xE5\xBF\x83\xE7\x9A\x84\xE4\xBA\xBA");                  // " 忠心的人"
    EXPECT_EQ(SpecialVerdictText, "\xE7\x94\x9C\xE8\x9C\x9C\xEF\xBC\x8C\xE7\x9B\xB8\xE4\xBC\xB4\xE4\xB8\x80\xE7\x94\x9F!");
    EXPECT_EQ(FallbackRelationLabel, "\xE5\x85\xB3\xE7\xB3\xBB\xE5\xA5\x87\xE6\x80\xAA");  // 关系奇怪

    std::set<std::string_view> distinct(RelationLabels.begin(), RelationLabels.end());
    distinct.insert(FallbackRelationLabel);
    EXPECT_EQ(distinct.size(), 27u);
}

TEST(Verdict, LabelByDifference)
{
    const struct { std::uint64_t difference; std::string_view label; } cases[] = {
        {0, "亲密无间"}, {1, "永远和你在一起"}, {12, "爱你的人"}, {24, "伴终生"}, {25, "恨你又爱你"},
        {26, "关系奇怪"}, {27, "关系奇怪"}, {1000, "关系奇怪"},
        {std::numeric_limits<std::uint64_t>::max(), "关系奇怪"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetRelationLabel(c.difference), c.label) << c.difference;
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
        {"TARVEL", "Mirenna", {VerdictKind::Ordinary, "永远和你在一起"}},  // 3 and 4 pairs of letters
        {"\xD5\xC5\xC8\xFD", "\xC0\xEE\xCB\xC4", {VerdictKind::Ordinary, "水火不相容 "}},  // 张三 10, 李四 12
        {"\xC0\xEE\xCB\xC4", "\xD5\xC5\xC8\xFD", {VerdictKind::Ordinary, "水火不相容 "}},  // swapped
        {"\xCD\xF5\xD0\xA1\xC3\xF7", "a", {VerdictKind::Ordinary, "说你坏话的人"}},  // 王小明 15, a 1
        {"\xEC\xE0\xEC\xE0", "a", {VerdictKind::Ordinary, "关系奇怪"}},  // 爨爨 60, a 1
        {"\xEC\xE0", "\xEC\xE0\xC8\xFD", {VerdictKind::Ordinary, "知心朋友"}},  // 30, 爨三 33
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetVerdict(c.name1, c.name2), c.verdict) << c.name1 << " / " << c.name2;
}
