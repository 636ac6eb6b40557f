// SPDX-License-Identifier: MIT
// Typed text to the bytes of code page 936, as the engine scores it.
#include <gtest/gtest.h>

#include <string>

#include "Gbk.h"

using namespace quolmar;

// Compares the bytes ToGbk returns with literal bytes, so the expectations don't depend on a
// platform's converter. Each row of the table pins one rule, and its last column names the row in
// a failure. A character with no cell gives one '?', and so does a whole surrogate pair, while two
// unpaired surrogates give two. A second test converts a long text and checks only the length.
TEST(Gbk, Converts)
{
    // The NUL row gives both views a length of 1, because a view made from the literal alone would
    // end before the zero.
    const struct { std::u16string_view text; std::string_view gbk; const char* what; } cases[] = {
        {u"", "", "empty"},
        {u"Tom 1", "Tom 1", "ASCII"},
        {u"张三", "\xD5\xC5\xC8\xFD", "GB2312 hanzi"},
        {u"，", "\xA3\xAC", "full-width comma"},
        {u"·—", "\xA1\xA4\xA1\xAA", "where GBK parts from GB2312"},
        {u"丂", "\x81\x40", "first ideograph beyond GB2312"},
        {u"龥", "\xFD\x9B", "last ideograph, U+9FA5"},
        {u"\xF92C", "\xFD\x9C", "compatibility ideograph U+F92C"},
        {u"€", "\x80", "euro sign, one byte"},
        {u"\xF8F5", "\xFF", "U+F8F5, one byte"},
        {u"\xE000\xE4C5\xE4C6\xE766\xE864", "\xAA\xA1\xFE\xFE\xA1\x40\xA2\xAB\xFE\xA0", "private use area"},
        {u"\xE865", "?", "past the private use it maps"},
        {u"a\U0001F600b", "a?b", "emoji: one '?' for the pair"},
        {u"\U00020000", "?", "beyond GBK"},
        {u"\xD800张", "?\xD5\xC5", "lone high surrogate"},
        {u"a\xDC00", "a?", "lone low surrogate"},
        {u"a\xD800", "a?", "lone high surrogate at the end"},
        {u"\xDC00\xD800", "??", "a pair in the wrong order"},
        {std::u16string_view(u"\0", 1), std::string_view("\0", 1), "NUL"},
        {u"\x200F", "?", "right-to-left mark"},
        {u"张\x200B三", "\xD5\xC5?\xC8\xFD", "zero-width space in a name"},
        {u"❤️", "??", "heart and variation selector"},
        {u"ä", "?", "no best fit: not an 'a'"},
        {u"\x30FB", "?", "katakana middle dot: 936 has none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToGbk(c.text), c.gbk) << c.what;
}

TEST(Gbk, LongTextConvertsWhole)
{
    // 32767 characters of two bytes each make 65534 bytes.
    EXPECT_EQ(ToGbk(std::u16string(32767, u'张')).size(), 2u * 32767);
}
