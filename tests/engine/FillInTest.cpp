// SPDX-License-Identifier: MIT
// A template filled in one pass: what a value holds is never filled again.
#include <gtest/gtest.h>

#include "FillIn.h"

using quolmar::FillIn;

TEST(FillIn, ValuesAreKeptAsTheyAre)
{
    const struct {
        std::u16string_view format;
        std::u16string_view value1, value2;
        std::u16string_view filled;
    } rows[] = {
        {u"[%1] [%2]", u"A", u"%1", u"[A] [%1]"},                  // a value holding a marker
        {u"%2 %1", u"%2", u"%1", u"%1 %2"},                        // each other's markers
        {u"%1", u"https://example.org/a%20b", u"", u"https://example.org/a%20b"},  // an address's escape
        {u"%1%", u"50", u"", u"50%"},                              // a last lone %
        {u"%3 %0 %%1", u"x", u"y", u"%3 %0 %x"},                   // no such value: kept
        {u"", u"x", u"y", u""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FillIn(row.format, {row.value1, row.value2}), row.filled)
            << std::string(row.format.begin(), row.format.end());
}
