// SPDX-License-Identifier: MIT
// The engine as the page calls it: plain functions over two names written into
// the module's memory as UTF-16 code units, as JavaScript holds them, and a
// verdict read back one field at a time, so that the page knows no layout.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "HeartAnimation.h"
#include "Verdict.h"

namespace {

// Each name field holds at most 32,767 code units.
constexpr std::size_t NameCapacity = 32767;
char16_t names[2][NameCapacity];

quolmar::Verdict answer{quolmar::VerdictKind::Ordinary, {}};
std::int32_t heartTicks;

}  // namespace

extern "C" {

// Where the page writes name 0 or name 1, and how many code units fit.
__attribute__((export_name("name_buffer"))) char16_t* NameBuffer(int which)
{
    return names[which != 0];
}

__attribute__((export_name("name_capacity"))) std::size_t NameBufferCapacity()
{
    return NameCapacity;
}

// The verdict for the two names written, of these lengths in code units; its
// fields are read with the functions after it.
__attribute__((export_name("verdict"))) void VerdictFor(std::size_t length1, std::size_t length2)
{
    const auto view = [](int which, std::size_t length) {
        return std::u16string_view(names[which], length < NameCapacity ? length : NameCapacity);
    };
    answer = quolmar::GetVerdict(view(0, length1), view(1, length2));
}

__attribute__((export_name("verdict_special"))) int VerdictSpecial()
{
    return answer.kind == quolmar::VerdictKind::Special;
}

__attribute__((export_name("verdict_strokes1"))) std::int32_t VerdictStrokes1()
{
    return answer.strokes1;
}

__attribute__((export_name("verdict_strokes2"))) std::int32_t VerdictStrokes2()
{
    return answer.strokes2;
}

__attribute__((export_name("verdict_difference"))) std::uint32_t VerdictDifference()
{
    return answer.difference;
}

// The verdict's text: UTF-8, not terminated.
__attribute__((export_name("verdict_text"))) const char* VerdictText()
{
    return answer.text.data();
}

__attribute__((export_name("verdict_text_length"))) std::size_t VerdictTextLength()
{
    return answer.text.size();
}

// The heart's tick and where a tick takes it: its new left, and its count of
// ticks after, from heart_ticks.
__attribute__((export_name("heart_interval_ms"))) std::int32_t HeartIntervalMs()
{
    return static_cast<std::int32_t>(quolmar::HeartTickInterval.count());
}

__attribute__((export_name("heart_next"))) std::int32_t HeartNext(std::int32_t left, std::int32_t ticks)
{
    const quolmar::HeartPosition next = quolmar::NextHeartPosition({left, ticks});
    heartTicks = next.ticks;
    return next.left;
}

__attribute__((export_name("heart_ticks"))) std::int32_t HeartTicks()
{
    return heartTicks;
}

}  // extern "C"
