// SPDX-License-Identifier: MIT
// The generated table: its shape over every cell, and the rows people check by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "StrokeTable.h"

using namespace quolmar;

namespace {

std::int32_t Entry(unsigned codePoint)
{
    const unsigned lead = codePoint >> 8, trail = codePoint & 0xFF;
    return StrokeTable.at((lead - StrokeTableFirstLead) * StrokeTableColumns + (trail - StrokeTableFirstTrail));
}

unsigned CodePointAt(std::size_t index)
{
    return (StrokeTableFirstLead + static_cast<unsigned>(index / StrokeTableColumns)) << 8 |
           (StrokeTableFirstTrail + static_cast<unsigned>(index % StrokeTableColumns));
}

}  // namespace

TEST(StrokeTable, TellingEntries)
{
    const struct { unsigned codePoint; std::int32_t strokes; } cases[] = {
        // 啊 阿 埃 挨 哎 唉 哀 皑 癌 蔼 矮 艾 碍 爱 隘 鞍 氨 安 俺 按: the first 20 cells
        {0xB0A1, 10}, {0xB0A2, 7}, {0xB0A3, 10}, {0xB0A4, 10}, {0xB0A5, 8},
        {0xB0A6, 10}, {0xB0A7, 9}, {0xB0A8, 11}, {0xB0A9, 17}, {0xB0AA, 14},
        {0xB0AB, 13}, {0xB0AC, 5}, {0xB0AD, 13}, {0xB0AE, 10}, {0xB0AF, 12},
        {0xB0B0, 15}, {0xB0B1, 10}, {0xB0B2, 6}, {0xB0B3, 10}, {0xB0B4, 9},
        {0xD7F9, 10},  // 座, last of level 1
        {0xD8A1, 3},   // 亍, first of level 2
        {0xF7FE, 23},  // 齄, last cell
        // 王 李 张 刘 陈 杨 黄 赵 周 吴
        {0xCDF5, 4}, {0xC0EE, 7}, {0xD5C5, 7}, {0xC1F5, 6}, {0xB3C2, 7},
        {0xD1EE, 7}, {0xBBC6, 11}, {0xD5D4, 9}, {0xD6DC, 8}, {0xCEE2, 7},
        // 三 四 小 明 芳
        {0xC8FD, 3}, {0xCBC4, 5}, {0xD0A1, 3}, {0xC3F7, 8}, {0xB7BC, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Entry(c.codePoint), c.strokes) << std::hex << c.codePoint;
}

TEST(StrokeTable, EveryCellInRange)
{
    for (std::size_t i = 0; i < StrokeTable.size(); ++i) {
        EXPECT_GE(StrokeTable[i], 0) << std::hex << CodePointAt(i);
        EXPECT_LE(StrokeTable[i], 30) << std::hex << CodePointAt(i);
    }
}

TEST(StrokeTable, ZerosOnlyAtUnassignedCells)
{
    for (std::size_t i = 0; i < StrokeTable.size(); ++i) {
        const unsigned codePoint = CodePointAt(i);
        EXPECT_EQ(StrokeTable[i] == 0, codePoint >= 0xD7FA && codePoint <= 0xD7FE) << std::hex << codePoint;
    }
}

TEST(StrokeTable, OnesOnlyAtSingleStrokeCharacters)
{
    const unsigned ones[] = {0xD2BB, 0xD2D2, 0xD8AD, 0xD8AF, 0xD8BC};  // 一 乙 丨 丿 丶
    for (std::size_t i = 0; i < StrokeTable.size(); ++i) {
        const unsigned codePoint = CodePointAt(i);
        EXPECT_EQ(StrokeTable[i] == 1, std::ranges::count(ones, codePoint) == 1) << std::hex << codePoint;
    }
}

TEST(StrokeTable, LargestEntries)
{
    for (std::size_t i = 0; i < StrokeTable.size(); ++i) {
        const unsigned codePoint = CodePointAt(i);
        EXPECT_EQ(StrokeTable[i] == 30, codePoint == 0xECE0) << std::hex << codePoint;  // 爨
        EXPECT_FALSE(StrokeTable[i] > 26 && StrokeTable[i] < 30) << std::hex << codePoint;
    }
    EXPECT_EQ(Entry(0xF3BD), 26);  // 蠼
}

TEST(StrokeTable, RecordsItsUnicodeVersion)
{
    EXPECT_STRNE(StrokeTableUnicodeVersion, "");
}
