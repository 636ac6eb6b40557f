// SPDX-License-Identifier: MIT
#include "Press.h"

#include "PressTexts.h"
#include "Verdict.h"
#include "Working.h"

namespace quolmar {

Press PressButton(std::u16string_view name1, std::u16string_view name2)
{
    // The first field is checked first; neither is scored when one is empty.
    if (name1.empty() || name2.empty())
        return {PressOutcome::EmptyName, EmptyNameMessage, {}, {}, false, false};
    const Verdict verdict = GetVerdict(name1, name2);
    if (verdict.kind == VerdictKind::Special)
        return {PressOutcome::Special, {}, std::u16string(verdict.text), {}, true, true};
    return {PressOutcome::Ordinary, {}, std::u16string(verdict.text), GetWorking(name1, name2, verdict), false, false};
}

}  // namespace quolmar
