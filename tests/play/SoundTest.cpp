/*
 * Plays short scenes through the driver and compares the names of the sounds heard with what the
 * action should give. Reading the journal also empties it, so a bare SoundsPlayed or TakeJournal
 * discards the noise of what came before, and each later read covers only the time since the last
 * one. Two tests skip the play and feed events or the sound controller directly, to check spacing
 * and priority.
 */
#include "game/events/Treasure.h"
#include "game/services/haptics/VibrateSystem.h"
#include "game/services/sound/SoundController.h"
#include "support/PlayTest.h"

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

using SoundTest = PlayTest;

TEST_F(SoundTest, StepsSoundLikeWhatIsUnderfoot) {
    Start();
    _game->Walk({-11.7f, 9});
    EXPECT_THAT(SoundsPlayed(), Contains(StartsWith("step_stone")));
    _game->Walk({0, 0});
    EXPECT_THAT(SoundsPlayed(), Contains(StartsWith("step_grass")));
    // Takes the turf off around the origin, so that the walk from 2 to -2 crosses bare earth.
    _game->Carve({0, 0, 0}, 5);
    _game->Wait(2);
    _game->Walk({2, 0});
    _game->Walk({-2, 0});
    EXPECT_THAT(SoundsPlayed(), Contains(StartsWith("step_dirt")));
    for (const auto& [location, step] : {std::pair{SceneNames::Game02, "step_snow"},
                                         std::pair{SceneNames::Game07, "step_grass"}}) {
        SCOPED_TRACE(NameOf(location));
        Travel(location);
        _game->Walk({0, 0});
        EXPECT_THAT(SoundsPlayed(), Contains(StartsWith(step)));
    }
}

TEST_F(SoundTest, OnlyALongFallWhistlesAndThuds) {
    Start();
    for (const float height : {8.0f, 30.0f}) {
        _game->Place({0, height, 0});
        _game->Wait(3);
        const std::vector<std::string> sounds = SoundsPlayed();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "wind") +
                      std::count(sounds.begin(), sounds.end(), "landing"),
                  height > 10 ? 2 : 0);
    }
}

TEST_F(SoundTest, TheSettingsSilenceEverything) {
    Start(R"("Settings": {"Sound": false, "Vibrate": false})");
    FaceGround();
    Dig();
    _game->Tap("ControlUI._jumpButton");
    DescendShaft(5);
    _game->Tap("ExitRopeButton._button");
    _game->Wait(20);
    const Driver::Journal journal = _game->TakeJournal();
    EXPECT_THAT(journal.Sounds, IsEmpty());
    // The store and the game services start up as ever; nothing buzzes.
    EXPECT_THAT(journal.Calls, testing::Each(testing::Field(&platform::Journal::Call::Service,
                                                            testing::Ne("Haptics"))));
}

TEST_F(SoundTest, ThingsThatComeInAHeapAreSpacedOut) {
    Start();
    _game->TakeJournal();
    // The four raises fall at 0, 0.05, 0.2 and 0.5 seconds. Two are heard and three are felt, so
    // sounds and vibrations keep separate spacings.
    for (const float gap : {0.05f, 0.15f, 0.3f, 0.0f}) {
        events::Collectable::OnFreeCollectable.Raise(CollectableRarity::Default);
        VibrateSystem::TryToTaptic(TapticTypes::Click);
        _game->Wait(gap);
    }
    const Driver::Journal journal = _game->TakeJournal();
    EXPECT_THAT(journal.Sounds, testing::ElementsAre("find_freed_2", "find_freed_3"));
    ASSERT_EQ(journal.Calls.size(), 3u);
    EXPECT_EQ(journal.Calls[0].Arguments.at("pattern"), "Selection");
}

TEST_F(SoundTest, OnlyAHigherPriorityInterruptsAndALoopRunsOut) {
    Start();
    const SoundEventRegistry registry{
        {{SoundEventType::Idle, {&Sound::Named("wind"), true, 2, 1}},
         {SoundEventType::Whining, {&Sound::Named("sip"), false, 0, 1}},
         {SoundEventType::Attack, {&Sound::Named("throw"), false, 0, 2}}}};
    Object& object = World::Get().Scene().AddChild("");
    auto& source = object.Attach<AudioSource>();
    auto& controller = object.Attach<SoundController>(source, registry);
    SoundsPlayed();
    // Whining only ties with the running Idle at priority 1, Death has no entry in the registry,
    // and Attack at 2 cuts in.
    for (const auto type : {SoundEventType::Idle, SoundEventType::Whining, SoundEventType::Death,
                            SoundEventType::Attack}) {
        controller.PlayEvent(type);
    }
    EXPECT_THAT(SoundsPlayed(), testing::ElementsAre("wind", "throw"));
    // The throw has to end before Idle, which ranks below it, can start again.
    _game->Wait(1);
    controller.PlayEvent(SoundEventType::Idle);
    // The loop is given 2 seconds: it still plays at 1.9 and has stopped at 2.1.
    _game->Wait(1.9);
    EXPECT_TRUE(source.IsPlaying());
    _game->Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());
}
