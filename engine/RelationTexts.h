// SPDX-License-Identifier: MIT
#pragma once
// Every text the verdict can produce, and the built-in pair of names.
// UTF-8 here; the window displays them as they are.

#include <array>
#include <string_view>

namespace quolmar {

// Indexed by the difference of the two stroke scores, 0..25. The spaces at the
// end of entry 2 and at the start of entries 5 and 17 belong to the texts.
inline constexpr std::array<std::string_view, 26> RelationLabels = {
    "亲密无间",       "永远和你在一起", "水火不相容 ",   "知心朋友",   "心上人",
    " 帮你做事的人",  "帮你的人",       "面和心不合",     "男女关系不正常", "情投意合",
    "关系马虎",       "尊敬你的人",     "爱你的人",       "适合你的",   "说你坏话的人",
    "克星",           "救星",           " 忠心的人",      "狼心狗肺的人", "单相思",
    "山盟海誓",       "情敌",           "服从你的人",     "永远在一起", "伴终生",
    "恨你又爱你",
};

// For a difference of 26 or more.
inline constexpr std::string_view FallbackRelationLabel = "关系奇怪";

// Shown instead of a label when both names belong to the built-in pair.
inline constexpr std::string_view SpecialVerdictText = "甜蜜，相伴一生!";

// ASCII, so their GBK bytes are these same bytes.
inline constexpr std::array<std::string_view, 2> BuiltInNames = {"Tarvel", "Mirenna"};

}  // namespace quolmar
