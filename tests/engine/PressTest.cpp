// SPDX-License-Identifier: MIT
// What a press shows: the empty-name message, the special text, or a label
// and its working, pair by pair.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Press.h"

using namespace quolmar;

namespace {

// Texts one after another (GCC 12 warns, wrongly, of an overlap in
// literal + std::u16string).
std::u16string Cat(std::initializer_list<std::u16string_view> parts)
{
    std::u16string out;
    for (std::u16string_view part : parts)
        out += part;
    return out;
}

std::u16string Repeat(std::u16string_view text, std::size_t times)
{
    std::u16string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

std::u16string Working(std::u16string_view sum1, std::u16string_view sum2, std::u16string_view difference)
{
    return Cat({u"你的姓名：", sum1, u"\n别人的姓名：", sum2, u"\n相差 ", difference, u" 画"});
}

}  // namespace

// An empty name gives the message alone; the built-in pair its text and the
// heart; neither a working.
TEST(Press, MessageAndSpecialVerdict)
{
    const struct { std::u16string_view name1, name2; PressOutcome outcome; std::u16string_view message, text; } cases[] = {
        {u"", u"李四", PressOutcome::EmptyName, u"请输入姓名！", u""},
        {u"张三", u"", PressOutcome::EmptyName, u"请输入姓名！", u""},
        {u"", u"", PressOutcome::EmptyName, u"请输入姓名！", u""},
        {u"Tarvel", u"Mirenna", PressOutcome::Special, u"", u"甜蜜，相伴一生!"},
    };
    for (const auto& c : cases) {
        const Press press = PressButton(c.name1, c.name2);
        EXPECT_EQ(press.outcome, c.outcome);
        EXPECT_EQ(press.message, c.message);
        EXPECT_EQ(press.text, c.text);
        EXPECT_EQ(press.working, u"");
        EXPECT_EQ(press.heartShown, c.outcome == PressOutcome::Special);
        EXPECT_EQ(press.heartRestarted, c.outcome == PressOutcome::Special);
    }
}

// Each name's pairs as its walk takes them, the text each came from and its weight.
TEST(Press, WorkingPairByPair)
{
    // Out of step, 张's trail and lead bytes (C5 D5) make another hanzi, of 16 strokes.
    const std::u16string a12 = Cat({u"a半个张 1", Repeat(u" + 半个张半个张 16", 11)});
    const struct { std::u16string name1, name2, text, working; } cases[] = {
        // Hanzi only: a character a pair.
        {u"张三", u"李四", u"水火不相容 ", Working(u"张 7 + 三 3 = 10 画", u"李 7 + 四 5 = 12 画", u"2")},
        // ASCII two to a pair, and an odd end alone.
        {u"Tom", u"ab", u"永远和你在一起", Working(u"To 1 + m 1 = 2 画", u"ab 1 = 1 画", u"1")},
        // A letter puts the walk out of step: 张 falls into two pairs.
        {u"a张", u"张a", u"帮你的人", Working(u"a半个张 1 + 半个张 1 = 2 画", u"张 7 + a 1 = 8 画", u"6")},
        // A full-width mark, GBK beyond GB2312 (丂 81 40), characters code page 936
        // lacks ('?', one byte each: an emoji's surrogate pair, a Hangul syllable).
        {u"，丂", u"😀한三", u"水火不相容 ", Working(u"， 1 + 丂 1 = 2 画", u"😀한 1 + 三 3 = 4 画", u"2")},
        {u"张😀三", u"爨", u"情敌", Working(u"张 7 + 😀半个三 1 + 半个三 1 = 9 画", u"爨 30 = 30 画", u"21")},
        // Typed text is shown, never filled in.
        {u"%2", u"%1%3", u"永远和你在一起", Working(u"%2 1 = 1 画", u"%1 1 + %3 1 = 2 画", u"1")},
        // Twelve pairs listed, then the rest in one item; the shown numbers add up.
        {Repeat(u"张", 12), u"一", u"关系奇怪", Working(Cat({Repeat(u"张 7 + ", 11), u"张 7 = 84 画"}), u"一 1 = 1 画", u"83")},
        {Cat({u"a", Repeat(u"张", 12)}), u"三", u"关系奇怪", Working(Cat({a12, u" + 其余 1 对 1 = 178 画"}), u"三 3 = 3 画", u"175")},
        {Repeat(u"爨", 32767), Repeat(u"a", 32767), u"关系奇怪",
         Working(Cat({Repeat(u"爨 30 + ", 12), u"其余 32755 对 982650 = 983010 画"}),
                 Cat({Repeat(u"aa 1 + ", 12), u"其余 16372 对 16372 = 16384 画"}), u"966626")},
    };
    for (const auto& c : cases) {
        const Press press = PressButton(c.name1, c.name2);
        EXPECT_EQ(press.outcome, PressOutcome::Ordinary);
        EXPECT_EQ(press.text, c.text);
        EXPECT_EQ(press.working, c.working);
        EXPECT_FALSE(press.heartShown || press.heartRestarted);
    }
}
