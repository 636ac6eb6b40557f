// SPDX-License-Identifier: MIT
// libFuzzer target: two names of arbitrary bytes through the score and the
// verdict, checked against an independent reading of the rules; and the same
// bytes read as UTF-16 through the conversion and the walk together.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Gbk.h"
#include "NameStrokes.h"
#include "Press.h"
#include "RelationTexts.h"
#include "Verdict.h"

using namespace quolmar;

namespace {

// Aborts in every build, unlike assert, which NDEBUG removes; libFuzzer reports the abort as a
// crash and keeps the input that led to it.
void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "property violated: %s\n", what);
        std::abort();
    }
}

// The score as the rule states it: pairs from the first byte, a zero after the
// last byte, a table cell for a GB2312 hanzi and 1 for anything else.
std::int64_t ReferenceScore(const std::string& name)
{
    // 64 bits wide and never saturating, while GetNameStrokes stops at INT32_MAX. The two can
    // differ only past that sum, which at 30 a pair takes over 143 million bytes.
    std::int64_t sum = 0;
    for (std::size_t p = 0; p < name.size(); p += 2) {
        // Through unsigned char, since a plain char may be signed: D5 would widen to a huge
        // unsigned value and miss the hanzi range.
        const unsigned lead = static_cast<unsigned char>(name[p]);
        const unsigned trail = p + 1 < name.size() ? static_cast<unsigned char>(name[p + 1]) : 0;
        // For D5 C5 the index is 37 * 94 + 36 = 3514. An unassigned cell such as D7 FA is inside
        // the range too, so it adds its table entry 0, not 1.
        if (lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE)
            sum += StrokeTable[(lead - 0xB0) * 94 + (trail - 0xA1)];
        else
            sum += 1;
    }
    return sum;
}

bool IsOneOfTheTexts(std::u16string_view text)
{
    if (text == FallbackRelationLabel)
        return true;
    for (std::u16string_view label : RelationLabels)
        if (text == label)
            return true;
    return false;
}

bool IsBuiltInName(const std::string& name)
{
    // Compares whole lengths, so a name with a zero byte after "Tarvel" is not equal.
    return name == "Tarvel" || name == "Mirenna";
}

std::u16string AsUtf16(const std::string& bytes)
{
    // Low byte first: 20 5F becomes U+5F20. An odd last byte is dropped, so a single byte gives an
    // empty text. Any unit can come out, zeros and lone surrogates included.
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) | static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return text;
}

bool IsHigh(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLow(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The conversion character by character: a pair as one, each one on its own.
void CheckConversion(const std::u16string& text)
{
    const std::string bytes = ToGbk(text);
    std::string pieces;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        // Only a high unit directly followed by a low one counts as two; a lone or reversed
        // surrogate is converted by itself. The bound is tested before the next unit is read.
        const std::size_t length = IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1]) ? 2 : 1;
        const std::string piece = ToGbk(std::u16string_view(text).substr(i, length));
        Check(piece.size() == 1 || piece.size() == 2, "a character gives one byte or two");
        // The size check above has already aborted on an empty piece, so there is a first byte to
        // read.
        const auto lead = static_cast<unsigned char>(piece[0]);
        if (piece.size() == 2)
            Check(lead >= 0x81 && lead <= 0xFE, "two bytes begin with a lead byte");
        else
            Check(lead < 0x80 ? text[i] == lead || lead == '?' : lead == 0x80 || lead == 0xFF,
                  "one byte is the character's own ASCII, '?', or one of 936's two single bytes");
        if (length == 2)
            Check(piece == "?", "a surrogate pair is one '?'");
        pieces += piece;
        i += length;
    }
    // Converting each piece alone and joining them shows that no character's bytes depend on its
    // neighbours.
    Check(bytes == pieces, "the text converts as its characters one by one");
    Check(GetNameStrokes(text) == ReferenceScore(bytes), "a name as typed scores its converted bytes");
}

std::u16string Decimal(std::uint64_t value)
{
    std::u16string digits;
    // The body runs before the test, so 0 gives "0" and not an empty text. Digits come lowest
    // first and go in at the front: 21 makes "1", then "21".
    do
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    while (value /= 10);
    return digits;
}

// What a press shows follows the verdict, and its working stays short
// whatever the names' length, ending with the difference.
void CheckPress(const std::u16string& name1, const std::u16string& name2)
{
    const Press press = PressButton(name1, name2);
    if (name1.empty() || name2.empty()) {
        Check(press.outcome == PressOutcome::EmptyName && !press.message.empty() && press.text.empty() &&
                  press.working.empty(),
              "an empty name gives the message alone");
        return;
    }
    const Verdict verdict = GetVerdict(name1, name2);
    Check(press.message.empty() && !press.text.empty(), "a verdict, no message");
    Check(press.heartShown == (verdict.kind == VerdictKind::Special) && press.heartRestarted == press.heartShown,
          "the heart with the special verdict only, started over");
    if (verdict.kind == VerdictKind::Special) {
        Check(press.working.empty(), "no working for the special verdict");
        return;
    }
    Check(press.working.size() < 600, "the working lists a bounded number of pairs");
    const std::u16string end = u"\n相差 " + Decimal(verdict.difference) + u" 画";
    // The size is compared first because a working shorter than the ending would wrap the unsigned
    // subtraction, and compare would throw on that position.
    Check(press.working.size() > end.size() && press.working.compare(press.working.size() - end.size(), end.size(), end) == 0,
          "the working ends with the difference");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    // The first name must be taken before the second, which uses up whatever is left. Either may
    // be empty.
    const std::string name1 = provider.ConsumeRandomLengthString();
    const std::string name2 = provider.ConsumeRemainingBytesAsString();

    // The same bytes serve twice: here as UTF-16 units, further down as raw names, which can hold
    // byte pairs the conversion would not produce.
    const std::u16string typed1 = AsUtf16(name1), typed2 = AsUtf16(name2);
    CheckConversion(typed1);
    CheckConversion(typed2);
    CheckPress(typed1, typed2);
    Check(GetVerdict(typed1, typed2) == GetVerdict(ToGbk(typed1), ToGbk(typed2)),
          "names as typed get the verdict of their bytes");
    Check(IsBuiltInPair(typed1, typed2) == ((typed1 == u"Tarvel" || typed1 == u"Mirenna") &&
                                            (typed2 == u"Tarvel" || typed2 == u"Mirenna")),
          "the built-in pair as typed is exactly the two names");

    const std::int64_t score1 = GetNameStrokes(name1), score2 = GetNameStrokes(name2);
    Check(score1 == ReferenceScore(name1) && score2 == ReferenceScore(name2), "score is the sum of the pair weights");
    // The pair count rounds up for an odd last byte: 3 bytes make 2 pairs, so at most 60. Zero is
    // reached by an empty name or by unassigned cells alone.
    Check(score1 >= 0 && score1 <= 30 * static_cast<std::int64_t>((name1.size() + 1) / 2), "score within 0..30 a pair");

    const bool builtIn = IsBuiltInName(name1) && IsBuiltInName(name2);
    Check(IsBuiltInPair(name1, name2) == builtIn, "built-in pair is exactly the two names, in any order");

    const Verdict verdict = GetVerdict(name1, name2), swapped = GetVerdict(name2, name1);
    if (builtIn) {
        Check(verdict.kind == VerdictKind::Special && verdict.text == SpecialVerdictText, "built-in pair is special");
        Check(swapped == verdict, "built-in pair is special either way round");
        // The label checks below do not hold for the built-in pair: Tarvel and Mirenna score 3 and
        // 4, yet the text is the special one, not the label for 1.
        return 0;
    }
    // Empty names come this far as well and count as ordinary with a score of 0; it is PressButton
    // that answers them with a message.
    Check(verdict.kind == VerdictKind::Ordinary, "other names are ordinary");
    Check(IsOneOfTheTexts(verdict.text), "the label is one of the 27 texts");
    const std::int64_t difference = score1 > score2 ? score1 - score2 : score2 - score1;
    // The bound is tested before the table is indexed: 25 picks the last label, 26 and above the
    // fallback.
    Check(verdict.text == (difference < 26 ? RelationLabels[static_cast<std::size_t>(difference)] : FallbackRelationLabel),
          "the label is the one for the difference");
    Check(verdict.strokes1 == score1 && verdict.strokes2 == score2 && verdict.difference == difference,
          "the verdict shows the scores and the difference it came from");
    // Swapping the names must swap the two scores and leave text and difference alone, so a
    // difference taken with its sign would fail here.
    Check(swapped.text == verdict.text && swapped.difference == verdict.difference &&
              swapped.strokes1 == verdict.strokes2 && swapped.strokes2 == verdict.strokes1,
          "the verdict is symmetric");
    return 0;
}
