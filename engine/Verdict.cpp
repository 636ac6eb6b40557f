// SPDX-License-Identifier: MIT
#include "Verdict.h"

#include <algorithm>

#include "NameStrokes.h"
#include "RelationTexts.h"

namespace quolmar {

namespace {

bool IsBuiltInName(std::string_view name) noexcept
{
    return std::find(BuiltInNames.begin(), BuiltInNames.end(), name) != BuiltInNames.end();
}

}  // namespace

bool IsBuiltInPair(std::string_view name1, std::string_view name2) noexcept
{
    return IsBuiltInName(name1) && IsBuiltInName(name2);
}

std::string_view GetRelationLabel(std::uint64_t difference) noexcept
{
    return difference < RelationLabels.size() ? RelationLabels[difference] : FallbackRelationLabel;
}

Verdict GetVerdict(std::string_view name1, std::string_view name2) noexcept
{
    if (IsBuiltInPair(name1, name2))
        return {VerdictKind::Special, SpecialVerdictText};
    // Scores are never negative, so the difference fits in 32 bits; 64 keeps it obvious.
    const std::int64_t difference =
        static_cast<std::int64_t>(GetNameStrokes(name1)) - GetNameStrokes(name2);
    return {VerdictKind::Ordinary, GetRelationLabel(static_cast<std::uint64_t>(difference < 0 ? -difference : difference))};
}

}  // namespace quolmar
