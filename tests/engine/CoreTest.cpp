/*
 * Checks angle conversions, events, dice and dates, each without an engine.
 */
#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "support/Matchers.h"

TEST(Math, AnglesFollowTheGamesConventions) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right, 1e-5f));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(Axis::Down, 1e-5f));
    // Angles come back as 0 to 360: -30 reads 330 and -100 reads 260.
    EXPECT_THAT(ToEuler(FromEuler({-30, -100, 45})), IsNear(Vec3(330, 260, 45), 0.01f));
    EXPECT_THAT(LookRotation({1, -1, 2}) * Axis::Forward,
                IsNear(DirectionOf(Vec3(1, -1, 2)), 1e-5f));
    // Adding 360 to so small a negative number rounds to 360 itself in a float, which has to come
    // out as 0.
    EXPECT_EQ(WrapDegrees(-1e-9f), 0);
}

TEST(Event, ListenersMayComeAndGoDuringARaise) {
    Event<> event;
    std::string heard;
    Subscription second;
    Subscription late;
    // In the first raise this listener drops the second before its turn, adds a late one that
    // waits for the next raise, and drops itself, so 1 and 3 are heard. The second raise gives 3
    // and L.
    Subscription first = event.Subscribe([&] {
        heard += "1";
        second = {};
        late = event.Subscribe([&] { heard += "L"; });
        first = {};
    });
    second = event.Subscribe([&] { heard += "2"; });
    const Subscription third = event.Subscribe([&] { heard += "3"; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(heard, "133L");
}

TEST(Dice, WholeNumbersNeverReachTheEnd) {
    Dice dice(5);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(dice.Range(-1, 3));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
}

TEST(DateTime, OnlyRealMomentsParse) {
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:59")->AddDays(1).ToString(), "2024-03-01T23:59:59");
    for (const char* text : {"2026-02-31T00:00:00", "2026-01-15", "2026-01-15T12:00:00Z", ""}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}
