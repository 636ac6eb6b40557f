// SPDX-License-Identifier: MIT
#pragma once
// What two names are to each other.

#include <cstdint>
#include <string_view>

namespace quolmar {

enum class VerdictKind {
    Special,   // the built-in pair: SpecialVerdictText, no scores computed
    Ordinary,  // a relation label for the difference of the two scores
};

struct Verdict {
    VerdictKind kind;
    std::u16string_view text;  // one of the texts of RelationTexts.h
    // How an ordinary verdict came about: each name's score and the difference
    // that chose the label, and how many pairs each name's walk took. All 0
    // for the special one, which scores nothing.
    std::int32_t strokes1 = 0;
    std::int32_t strokes2 = 0;
    std::uint32_t difference = 0;
    std::uint64_t pairs1 = 0;
    std::uint64_t pairs2 = 0;

    friend bool operator==(const Verdict&, const Verdict&) = default;
};

// True when each name is, byte for byte, one of the two built-in names
// (both may be the same one). Case-sensitive, nothing trimmed.
bool IsBuiltInPair(std::string_view name1, std::string_view name2) noexcept;

// RelationLabels[difference] for 0..25, the fallback label from 26 on.
std::u16string_view GetRelationLabel(std::uint64_t difference) noexcept;

// The verdict for two non-empty names as GBK bytes, the user's own name first.
// The built-in pair is recognised before anything is scored. The byte-level
// entries are the fuzzer's and the tests'; the shells press (Press.h).
Verdict GetVerdict(std::string_view name1, std::string_view name2) noexcept;

// The whole rule for two names as typed (UTF-16): each converted to code page
// 936 (Gbk.h), then as above.
bool IsBuiltInPair(std::u16string_view name1, std::u16string_view name2) noexcept;
Verdict GetVerdict(std::u16string_view name1, std::u16string_view name2) noexcept;

}  // namespace quolmar
