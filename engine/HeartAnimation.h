// SPDX-License-Identifier: MIT
#pragma once
// How the heart creeps across the main window, the same in every shell: on each
// tick of the main window's timer a visible heart steps one pixel left, and
// after a cycle's worth of ticks jumps back to the right.

#include <chrono>
#include <cstdint>

namespace quolmar {

inline constexpr std::chrono::milliseconds HeartTickInterval{300};
// Ticks after which the heart jumps back, and the pixels it jumps.
inline constexpr std::int32_t HeartCycleTicks = 60;

struct HeartPosition {
    std::int32_t left;   // in pixels at 96 DPI
    std::int32_t ticks;  // since the special verdict or the last jump back

    friend bool operator==(const HeartPosition&, const HeartPosition&) = default;
};

// Where one tick takes a visible heart: the 61st step left ends in a jump back,
// so each cycle ends one pixel left of where it began.
constexpr HeartPosition NextHeartPosition(HeartPosition heart) noexcept
{
    heart.left -= 1;
    if (++heart.ticks > HeartCycleTicks) {
        heart.ticks = 0;
        heart.left += HeartCycleTicks;
    }
    return heart;
}

}  // namespace quolmar
