/*
 * Drops gift boxes, piggy banks and safes before the player, opens them and checks what they
 * spill, pay and leave behind. Most tests go from the lawn to a drop, a look and a tap, then count
 * the loose finds in the generator's list and the events heard. Safes add a lock window, solved by
 * dragging the dial or by the bots' step back to play. The event counters last for a whole test,
 * so a test that opens several boxes resets them itself.
 */
#include "drive/WayBack.h"
#include "game/events/Monetization.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/treasure/CollectablesGenerator.h"
#include "game/treasure/containers/CollectableSafe.h"
#include "platform/desktop/DesktopMediation.h"
#include "publisher/ads/AdsService.h"
#include "support/PlayTest.h"

namespace {

using platform::DesktopMediation;

class ContainersTest : public PlayTest {
protected:
    static CollectablesGenerator& Generator() { return *CollectablesGenerator::Instance(); }

    // Once the ads have loaded, standing on the lawn before the plot.
    void StartOnTheLawn(const std::string& fields = "") {
        // `fields` is passed on as part of the starting record; an empty string adds nothing to
        // it.
        Start(fields);
        _game->Wait(DesktopMediation::LoadDelay * 4);
        _game->Place(Standing);
        _game->Wait(0.3);
    }

    // Dropped in front of the player, come free and ready.
    Collectable& DropAhead(const std::string& key) {
        _game->Drop(key, Ahead + Vec3(0, 0.3f, 0));
        // Taken at once, while the new find is still the last in the list. The reference is good
        // only while the object lives, so tests that wait for it to vanish keep a Ref instead.
        Collectable& find = *Generator().Collectables().back();
        _game->Wait(1.5);
        // Aims at where the find came to rest, since the interaction button acts on what the
        // player looks at.
        _game->Look(find.Owner().Position());
        _game->Wait(0.4);
        return find;
    }

    // The finds lying about that are not containers.
    static int LooseFinds() {
        return static_cast<int>(
            std::count_if(Generator().Collectables().begin(), Generator().Collectables().end(),
                          [](const Ref<Collectable>& item) { return item && !item->IsGift(); }));
    }

    // Picks up everything that was spilled, as the player would one by one.
    static void TakeEverything() {
        // Loops over a copy of the list, so that collecting a find may change the generator's own
        // list without upsetting the loop. Finds that are not ready yet are left lying.
        for (const Ref<Collectable>& item : std::vector(Generator().Collectables())) {
            if (item && item->IsReadyToCollect()) {
                item->Collect();
            }
        }
    }

    static inline const Vec3 Standing{-3, 0, -3};
    // One and a half units in front of Standing, close enough for the interaction button to reach.
    static inline const Vec3 Ahead{-3, 0, -1.5f};
    Heard _opened{events::CollectableGift::OnOpenGiftBox};
    Heard _collected{events::Collectable::OnCollect};
};

}  // namespace

TEST_F(ContainersTest, EveryKindOfGiftBoxOpensWhereItLiesSpillsItsSetOnceAndIsGone) {
    struct Case {
        const char* Key;
        bool AsksForAnInterstitial;
    };
    for (const Case& gift : {Case{"gift_box", false}, Case{"party_pinata", true},
                             Case{"travel_case", true}, Case{"grand_gift", true}}) {
        SCOPED_TRACE(gift.Key);
        // Each kind gets a fresh start, so nothing spilled by the one before is counted.
        StartOnTheLawn();
        // So that no cooldown stands in the way of an interstitial.
        publisher::AdsService::Instance()->SetTestModeActive(true);
        // Declared before the subscription that captures it by reference, so that it outlives the
        // handler.
        std::vector<InterstitialPlacementTypes> asked;
        const Subscription heard = events::AdsSystem::OnShowInterstitial.Subscribe(
            [&](InterstitialPlacementTypes placement) { asked.push_back(placement); });
        const int money = Record().Resources.Money();
        // A Ref turns empty when its object is destroyed, which is how the end of the round sees
        // that the box is gone.
        Ref<Collectable> box = DropAhead(gift.Key);
        EXPECT_EQ(LooseFinds(), 0);
        _game->Tap("InteractionView");
        // The second tap comes while the box is opening and must not open it again.
        _game->Tap("InteractionView");
        _game->Wait(1);
        EXPECT_EQ(_opened.Times, 1);
        EXPECT_GT(LooseFinds(), 0) << "its set lies about, ready";
        EXPECT_EQ(asked, gift.AsksForAnInterstitial
                             ? std::vector{InterstitialPlacementTypes::OnOpenGift}
                             : std::vector<InterstitialPlacementTypes>());
        EXPECT_EQ(_collected.Times, 0) << "a box is never a find in the backpack";
        EXPECT_EQ(Record().Resources.Money(), money);
        _game->Wait(3);
        EXPECT_FALSE(box) << "nothing is left of it";
        // The counter belongs to the fixture and runs on over the rounds. The one for collected
        // finds needs no reset, as it has to stay at zero throughout.
        _opened.Times = 0;
    }
}

TEST_F(ContainersTest, TheFirstRewardedGiftIsFreeAndEveryLaterOneOpensOnlyForAWatchedAd) {
    StartOnTheLawn();
    Collectable& free = DropAhead("gift_box");
    EXPECT_FALSE(free.IsContainsAd());
    _game->Tap("InteractionView");
    _game->Wait(1);
    EXPECT_EQ(_opened.Times, 1);
    EXPECT_EQ(Record().Collectables.OpenRVGiftBox, 1);

    // With no ad to be had, or one closed early, the box stays shut; a watched ad opens it.
    for (const char* ending : {"none", "skip"}) {
        SCOPED_TRACE(ending);
        _opened.Times = 0;
        // Starts as if the free box had been used already, so the next one asks for an ad. Launch
        // and Boot are called apart because the ending of the ads has to be set between them.
        Launch(R"("Collectables": {"OpenRVGiftBox": 1})");
        _game->Set("ads", ending);
        _game->Boot();
        _game->Wait(DesktopMediation::LoadDelay * 4);
        _game->Place(Standing);
        Heard rewarded{events::RV_CollectableGift::OnOpenRewardedGift};
        Collectable& paid = DropAhead("gift_box");
        ASSERT_TRUE(paid.IsContainsAd());
        _game->Tap("InteractionView");
        _game->Wait(0.5);
        // Comparing with a std::string compares the text; two char pointers would compare
        // addresses.
        const bool isNone = ending == std::string("none");
        EXPECT_EQ(IsShown("AdsSystem._notice"), isNone);
        // Waits for longer than a whole ad, so that a reward arriving late would be noticed too.
        _game->Wait(DesktopMediation::RewardedLength + 2);
        EXPECT_EQ(_opened.Times, 0);
        EXPECT_TRUE(paid.IsActive());
        EXPECT_EQ(Record().Collectables.OpenRVGiftBox, 1);
        if (isNone) {
            continue;
        }
        // After the skipped ad the same box can still be opened, so a refusal does not use it up.
        _game->Set("ads", "watch");
        _game->Wait(DesktopMediation::LoadDelay * 2);
        _game->Look(paid.Owner().Position());
        _game->Wait(0.4);
        _game->Tap("InteractionView");
        _game->Wait(DesktopMediation::RewardedLength + 2);
        EXPECT_EQ(_opened.Times, 1);
        EXPECT_EQ(rewarded.Times, 1);
        // One counted from the record and one from this ad; the skipped ad added nothing.
        EXPECT_EQ(Record().Collectables.OpenRVGiftBox, 2);
    }
}

TEST_F(ContainersTest, AGiftIsPaidOnceAcrossARestartAndAnUnopenedOneIsNotKept) {
    StartOnTheLawn();
    DropAhead("gift_box");
    _game->Tap("InteractionView");
    _game->Wait(1.5);
    TakeEverything();
    _game->Wait(1);
    // This box is left unopened on purpose, to be lying there when the game is saved.
    DropAhead("party_pinata");
    // Read after the spilled finds were taken and before the save, so that equal amounts after the
    // restart show that nothing was paid again or lost.
    const int money = Record().Resources.Money();
    const int gems = Record().Resources.HardCurrency();
    EXPECT_GT(money, 0);
    SaveSystem::Save(false);
    Restart();
    _game->Wait(1);
    EXPECT_EQ(Record().Resources.Money(), money);
    EXPECT_EQ(Record().Resources.HardCurrency(), gems);
    EXPECT_EQ(Record().Collectables.OpenRVGiftBox, 1);
    EXPECT_TRUE(std::none_of(Generator().Collectables().begin(), Generator().Collectables().end(),
                             [](const Ref<Collectable>& item) { return item && item->IsGift(); }));
}

TEST_F(ContainersTest, TheExtraGiftForAnAdRepeatsTheLastSetAtThePlayersFeet) {
    StartOnTheLawn();
    DropAhead("grand_gift");
    _game->Tap("InteractionView");
    _game->Wait(1.5);
    // Counted before the finds are taken, as the number to match later.
    const int spilled = LooseFinds();
    TakeEverything();
    _game->Wait(1);
    ASSERT_EQ(LooseFinds(), 0);
    // Raises the event directly, with no button or ad. The set must lie there as soon as Raise
    // returns, since no time passes before the count.
    events::RewardedButtonsGroup::OnActivateExtraGiftBox.Raise();
    EXPECT_EQ(LooseFinds(), spilled);
}

TEST_F(ContainersTest, APiggyBankBreaksByItselfOnceFreedEvenInThePauseAndCannotBeTaken) {
    StartOnTheLawn();
    Heard broken{events::CollectablePiggy::OnOpenPiggyBank};
    // Dropped by hand rather than with DropAhead, whose wait would last beyond the moment the bank
    // breaks.
    _game->Drop("piggy_bank", Ahead + Vec3(0, 0.3f, 0));
    Ref<Collectable> piggy = Generator().Collectables().back();
    _game->Look(Ahead);
    _game->Wait(0.3);
    EXPECT_FALSE(piggy->CanBeCollected());
    // Calling Collect directly must have no effect either, not even to break the bank.
    piggy->Collect();
    EXPECT_EQ(broken.Times, 0);
    // With the time scale at zero the bank still breaks, so its delay must not depend on scaled
    // time.
    Time::SetScale(0);
    _game->Wait(0.5);
    EXPECT_EQ(broken.Times, 1);
    Time::SetScale(1);
    EXPECT_GT(LooseFinds(), 0);
    EXPECT_EQ(_collected.Times, 0);
    _game->Wait(6);
    EXPECT_FALSE(piggy);
    EXPECT_EQ(broken.Times, 1);
}

TEST_F(ContainersTest, ASafeIsCrackedByDraggingItsDialRoundAndSpillsOnceItsDoorOpens) {
    StartOnTheLawn();
    Heard opened{events::CollectableSafe::OnOpenSafe};
    Heard closed{events::CollectableSafeMiniGame::OnFinishSafeMiniGame};
    Ref<Collectable> safe = DropAhead("safe");
    _game->Tap("InteractionView");
    _game->Wait(1);
    ASSERT_TRUE(IsShown("SafeMiniGameUI._dragZone"));
    ExpectTidyLayout();
    const auto& lock = dynamic_cast<CollectableSafe&>(*safe).Lock();
    const std::vector<int>& targets = lock.TargetAngles();
    ASSERT_EQ(targets.size(), 3u);
    for (size_t number = 0; number < targets.size(); ++number) {
        EXPECT_GE(targets[number], -177);
        EXPECT_LE(targets[number], 176);
        // Neighbouring numbers lie at least 45 degrees apart: 10, 60 and -20 give 50 and 80. The
        // first has none before it and passes with a stand-still 45.
        EXPECT_GE(number == 0 ? 45 : std::abs(targets[number] - targets[number - 1]), 45);
    }

    // Twice round in one long sweep, a little at a time.
    _game->Touch(ui::Screen::Phase::Down, 1, {60, 400});
    // Moves of 5 pixels with a tick after each let the lock follow the dial through every number.
    // The sweep ends early once the last one is met.
    for (float x = 60; x <= 1220 && !lock.IsUnlocksCompleted(); x += 5) {
        _game->Touch(ui::Screen::Phase::Move, 1, {x, 400});
        _game->Tick();
    }
    _game->Lift(1);
    EXPECT_TRUE(lock.IsUnlocksCompleted());
    EXPECT_EQ(closed.Times, 0) << "the lock closes a moment later";
    _game->Wait(1.5);
    EXPECT_EQ(closed.Times, 1);
    EXPECT_FALSE(IsShown("SafeMiniGameUI._dragZone"));
    _game->Wait(1);
    EXPECT_EQ(opened.Times, 1);
    EXPECT_GT(LooseFinds(), 0);
    const std::vector<std::string> sounds = SoundsPlayed();
    // Three numbers give three sounds, and the finish gives the fourth.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "safe_unlock_part"), 4)
        << "once a number, and once more for the last";
    EXPECT_THAT(sounds, testing::Contains("safe_success"));
    _game->Wait(7);
    EXPECT_FALSE(safe);
    EXPECT_EQ(opened.Times, 1);
}

// A save while the lock is open keeps the safe as one still to be opened, in sight.
// The bots' way out of a window that has no way out but to be solved; each safe draws its own
// combination.
TEST_F(ContainersTest, TheWayBackToPlayCracksALockWhateverItsCombination) {
    StartOnTheLawn();
    for (int safe = 0; safe < 3; ++safe) {
        SCOPED_TRACE(safe);
        DropAhead("safe");
        _game->Tap("InteractionView");
        _game->Wait(1);
        ASSERT_TRUE(IsShown("SafeMiniGameUI._dragZone"));
        // The pick function answers 0 every time, so any choice the step makes is fixed; the
        // returned text tells which step was taken.
        EXPECT_EQ(StepBack(*_game, [](size_t) { return 0; }), "turned the lock");
        _game->Wait(1.5);
        EXPECT_FALSE(IsShown("SafeMiniGameUI._dragZone"));
        // The open safe goes, and what it spilled is cleared away for the next.
        _game->Wait(8);
        for (const Ref<Collectable>& item : Generator().Collectables()) {
            if (item) {
                item->Owner().Destroy();
            }
        }
        _game->Wait(0.5);
    }
}

// An offer that comes up over the lock is turned down before the lock is turned.
TEST_F(ContainersTest, TheWayBackToPlayTurnsDownAnOfferOverTheLockFirst) {
    // Set before the launch, as this test needs the offers that the others go without.
    _options.Offers = true;
    Launch("");
    _game->Set("store", "ask");
    _game->Boot();
    _game->Wait(DesktopMediation::LoadDelay * 4);
    // The starter offer comes up by itself after booting and would cover the controls.
    _game->Tap("StarterOffersUI._closeButton");
    _game->Place(Standing);
    _game->Wait(0.3);
    DropAhead("safe");
    _game->Tap("InteractionView");
    _game->Wait(1);
    // Raised directly, because the lock's window is open and the offer has to appear on top of it.
    events::StaminaPanel::OnSpecialOfferButtonClick.Raise();
    _game->Wait(1.5);
    ASSERT_TRUE(IsShown("SpecialOffersUI._closeButton"));
    EXPECT_EQ(StepBack(*_game, [](size_t) { return 0; }), "tapped SpecialOffersUI._closeButton");
    _game->Wait(0.5);
    EXPECT_EQ(StepBack(*_game, [](size_t) { return 0; }), "turned the lock");
    _game->Wait(1.5);
    EXPECT_FALSE(IsShown("SafeMiniGameUI._dragZone"));
}

TEST_F(ContainersTest, ASafeSavedWhileItsLockIsOpenComesBackWholeAfterARestart) {
    StartOnTheLawn();
    DropAhead("steel_safe");
    _game->Tap("InteractionView");
    _game->Wait(1);
    ASSERT_TRUE(IsShown("SafeMiniGameUI._dragZone"));
    SaveSystem::Save(false);
    Restart();
    _game->Wait(1);
    // The generator is asked anew, since the safe from before the restart no longer exists.
    const auto found =
        std::find_if(Generator().Collectables().begin(), Generator().Collectables().end(),
                     [](const Ref<Collectable>& item) { return item && item->IsSafe(); });
    ASSERT_NE(found, Generator().Collectables().end());
    EXPECT_TRUE((*found)->IsActive());
    // The find being active is not enough; its container must be active as well.
    EXPECT_TRUE((*found)->Container().IsActive());
}
