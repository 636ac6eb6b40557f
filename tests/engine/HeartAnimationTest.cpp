// SPDX-License-Identifier: MIT
// The heart's step on each tick, and its jump back.
#include <gtest/gtest.h>

#include "HeartAnimation.h"

using namespace quolmar;

// Checks NextHeartPosition as a pure step from one position to the next, first singly at the edges
// of a cycle, then chained over whole cycles.
TEST(HeartAnimation, EachTick)
{
    const struct { HeartPosition from, to; const char* what; } cases[] = {
        {{200, 0}, {199, 1}, "the first step after the verdict"},
        {{150, 59}, {149, 60}, "the last step of a cycle"},
        {{149, 60}, {208, 0}, "the 61st: a step and a jump back of 60"},
        {{0, 5}, {-1, 6}, "past the window's left edge"},
        {{-30, 60}, {29, 0}, "back from the left"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextHeartPosition(c.from), c.to) << c.what;
}

TEST(HeartAnimation, EachCycleEndsOnePixelLeft)
{
    HeartPosition heart{100, 0};
    // Three cycles of 61 ticks are 183 steps left and three jumps of 60 back: 100 - 183 + 180 =
    // 97.
    for (int tick = 0; tick < 3 * (HeartCycleTicks + 1); ++tick)
        heart = NextHeartPosition(heart);
    EXPECT_EQ(heart, (HeartPosition{97, 0}));
    EXPECT_EQ(HeartTickInterval.count(), 300);
}
