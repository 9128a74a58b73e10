#include <gmock/gmock.h>

#include "drive/Monkey.h"

// A short run of the monkey, on a new game and on one past the first session. The long runs are
// `build/trovenna-monkey --minutes 600`.
TEST(SoakTest, AMonkeyFindsNoErrorNoNegativeBalanceAndNoDeadEnd) {
    for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
        const MonkeyReport report = Monkey({.Seed = seed, .GameMinutes = 6}).Play();
        EXPECT_GT(report.Actions, 50) << "seed " << seed;
        EXPECT_THAT(report.Faults, testing::IsEmpty()) << "seed " << seed;
    }
}
