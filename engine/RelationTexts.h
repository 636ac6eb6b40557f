// SPDX-License-Identifier: MIT
#pragma once
// Every text the verdict can produce, and the built-in pair of names.
// UTF-16, as every text the engine gives a shell; the window displays them as
// they are.

#include <array>
#include <string_view>

namespace quolmar {

// Indexed by the difference of the two stroke scores, 0..25. The spaces at the
// end of entry 2 and at the start of entries 5 and 17 belong to the texts.
inline constexpr std::array<std::u16string_view, 26> RelationLabels = {
    u"亲密无间",       u"永远和你在一起", u"水火不相容 ",   u"知心朋友",   u"心上人",
    u" 帮你做事的人",  u"帮你的人",       u"面和心不合",     u"男女关系不正常", u"情投意合",
    u"关系马虎",       u"尊敬你的人",     u"爱你的人",       u"适合你的",   u"说你坏话的人",
    u"克星",           u"救星",           u" 忠心的人",      u"狼心狗肺的人", u"单相思",
    u"山盟海誓",       u"情敌",           u"服从你的人",     u"永远在一起", u"伴终生",
    u"恨你又爱你",
};

// For a difference of 26 or more.
inline constexpr std::u16string_view FallbackRelationLabel = u"关系奇怪";

// Shown instead of a label when both names belong to the built-in pair.
inline constexpr std::u16string_view SpecialVerdictText = u"甜蜜，相伴一生!";

// Names, not texts shown: ASCII, so their GBK bytes are these same bytes.
inline constexpr std::array<std::string_view, 2> BuiltInNames = {"Tarvel", "Mirenna"};

}  // namespace quolmar
