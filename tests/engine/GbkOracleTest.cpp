// SPDX-License-Identifier: MIT
// The engine's conversion against the platform's own code page 936, over every
// UTF-16 code unit and over surrogate pairs: Windows' WideCharToMultiByte with
// no best fit (under Wine here), or Qt's GBK encoder (ICU) on Linux. Either
// gives one '?' for a character it cannot hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Gbk.h"

#ifdef _WIN32
#include <windows.h>

namespace {

std::string PlatformGbk(std::u16string_view character)
{
    const std::wstring wide(character.begin(), character.end());
    char bytes[8];
    BOOL unmappable = FALSE;
    const int length = WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), bytes,
                                           sizeof bytes, "?", &unmappable);
    if (length <= 0 || unmappable)
        return "?";
    return std::string(bytes, static_cast<std::size_t>(length));
}

}  // namespace
#else
#include <QStringEncoder>

namespace {

std::string PlatformGbk(std::u16string_view character)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(QStringView(character.data(), static_cast<qsizetype>(character.size())));
    // ICU substitutes some characters it cannot map and drops others without a
    // word (the default-ignorable ones, such as a right-to-left mark).
    if (encoder.hasError() || bytes.isEmpty())
        return "?";
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace
#endif

namespace {

std::string Hex(const std::string& bytes)
{
    std::string out;
    char digits[4];
    for (unsigned char byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", byte);
        out += digits;
    }
    return out;
}

}  // namespace

TEST(GbkOracle, EveryCodeUnit)
{
    int twoByte = 0, differing = 0;
    for (unsigned unit = 0; unit <= 0xFFFF; ++unit) {
        const std::u16string character(1, static_cast<char16_t>(unit));
        const std::string engine = quolmar::ToGbk(character), platform = PlatformGbk(character);
        twoByte += engine.size() == 2;
        if (engine != platform && ++differing <= 20)
            ADD_FAILURE() << "U+" << std::hex << unit << ": engine " << Hex(engine) << ", platform " << Hex(platform);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(twoByte, 23940);  // every two-byte cell of the code page, once
}

TEST(GbkOracle, SurrogatePairs)
{
    for (char32_t c : {U'\U00010000', U'\U0001F600', U'\U00020000', U'\U0002A6D6', U'\U000E0100', U'\U0010FFFF'}) {
        const char16_t pair[] = {static_cast<char16_t>(0xD7C0 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
        const std::u16string_view text(pair, 2);
        EXPECT_EQ(quolmar::ToGbk(text), PlatformGbk(text)) << std::hex << static_cast<unsigned>(c);
    }
}
