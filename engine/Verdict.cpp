// SPDX-License-Identifier: MIT
#include "Verdict.h"

#include <algorithm>

#include "Gbk.h"
#include "NameStrokes.h"
#include "RelationTexts.h"

namespace quolmar {

namespace {

bool IsBuiltInName(std::string_view name) noexcept
{
    return std::find(BuiltInNames.begin(), BuiltInNames.end(), name) != BuiltInNames.end();
}

// Whether the name's bytes are a built-in name's. No character gives fewer than
// one byte, so a name of more code units than the longest has bytes cannot be.
bool IsBuiltInName(std::u16string_view name) noexcept
{
    constexpr std::size_t longest = std::max_element(BuiltInNames.begin(), BuiltInNames.end(), [](auto a, auto b) {
                                        return a.size() < b.size();
                                    })->size();
    if (name.size() > longest)
        return false;
    char bytes[2 * longest];
    std::size_t length = 0;
    GetGbkBytes(name, [&](char byte) { bytes[length++] = byte; });
    return IsBuiltInName(std::string_view(bytes, length));
}

template <class Name>
Verdict GetVerdictOf(Name name1, Name name2) noexcept
{
    if (IsBuiltInPair(name1, name2))
        return {VerdictKind::Special, SpecialVerdictText};
    const NameScore score1 = ScoreName(name1), score2 = ScoreName(name2);
    // Scores are never negative, so the difference fits in 32 bits; 64 keeps it obvious.
    const std::int64_t signedDifference = static_cast<std::int64_t>(score1.strokes) - score2.strokes;
    const auto difference = static_cast<std::uint32_t>(signedDifference < 0 ? -signedDifference : signedDifference);
    return {VerdictKind::Ordinary, GetRelationLabel(difference), score1.strokes, score2.strokes, difference,
            score1.pairs, score2.pairs};
}

}  // namespace

bool IsBuiltInPair(std::u16string_view name1, std::u16string_view name2) noexcept
{
    return IsBuiltInName(name1) && IsBuiltInName(name2);
}

Verdict GetVerdict(std::u16string_view name1, std::u16string_view name2) noexcept
{
    return GetVerdictOf(name1, name2);
}

bool IsBuiltInPair(std::string_view name1, std::string_view name2) noexcept
{
    return IsBuiltInName(name1) && IsBuiltInName(name2);
}

std::u16string_view GetRelationLabel(std::uint64_t difference) noexcept
{
    return difference < RelationLabels.size() ? RelationLabels[static_cast<std::size_t>(difference)] : FallbackRelationLabel;
}

Verdict GetVerdict(std::string_view name1, std::string_view name2) noexcept
{
    return GetVerdictOf(name1, name2);
}

}  // namespace quolmar
