// SPDX-License-Identifier: MIT
// The engine as the page calls it: plain functions over two names written into
// the module's memory as GBK bytes, and a verdict read back from it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "HeartAnimation.h"
#include "Verdict.h"

namespace {

// Each name field holds at most 32,767 characters, two GBK bytes each at most.
constexpr std::size_t NameCapacity = 2 * 32767;
unsigned char names[2][NameCapacity];

// What the page reads back: the fields in this order, 32 bits each.
struct Answer {
    std::int32_t special;  // 1 for the built-in pair
    std::int32_t strokes1, strokes2;
    std::uint32_t difference;
    const char* text;  // UTF-8, not terminated
    std::uint32_t textLength;
} answer;

std::int32_t heartTicks;

}  // namespace

extern "C" {

// Where the page writes name 0 or name 1, and how much room there is.
__attribute__((export_name("name_buffer"))) unsigned char* NameBuffer(int which)
{
    return names[which != 0];
}

__attribute__((export_name("name_capacity"))) std::size_t NameBufferCapacity()
{
    return NameCapacity;
}

// The verdict for the two names written, of these lengths in bytes.
__attribute__((export_name("verdict"))) const Answer* VerdictFor(std::size_t length1, std::size_t length2)
{
    using namespace quolmar;
    const auto view = [](int which, std::size_t length) {
        return std::string_view(reinterpret_cast<const char*>(names[which]), length < NameCapacity ? length : NameCapacity);
    };
    const Verdict verdict = GetVerdict(view(0, length1), view(1, length2));
    answer = {verdict.kind == VerdictKind::Special, verdict.strokes1, verdict.strokes2, verdict.difference,
              verdict.text.data(), static_cast<std::uint32_t>(verdict.text.size())};
    return &answer;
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
