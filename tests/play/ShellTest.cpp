/*
 * Works the pause menu, the counters and panels on the screen, the thoughts and the loading
 * screen, and checks what the player sees against the record and the game's events. Many tests
 * raise an event directly in place of the play that would cause it, then wait and read the
 * widgets. Taps need a widget that can be reached, while Press fires a button's click without
 * that. Where a message fades, the length of the waits is part of what is tested.
 */
#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "game/catalogue/CollectableSO.h"
#include "game/common/Amounts.h"
#include "game/events/Foundation.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/Settings.h"
#include "game/shell/hud/DescriptionPanelUI.h"
#include "game/shell/pause/FeedBackButton.h"
#include "support/PlayTest.h"

namespace {

class ShellTest : public PlayTest {
protected:
    // Clicks it without a finger, even where a finger could not reach it.
    static ui::Button& Press(std::string_view widget) {
        // Throws when the widget is not found or is not a button. The returned reference lets a
        // test click the same button again after its menu has closed.
        auto& button = dynamic_cast<ui::Button&>(*ui::FindWidget(widget).value().Source);
        button.OnClick.Raise();
        return button;
    }

    // Announces a total without changing the record, so a counter is tested on what it is told.
    static void ChangeTotal(ResourceTypes type, int total) {
        events::PlayerResourceData::OnChangeResource.Raise(type, total);
    }

    // Needs the pause button in reach, and leaves the game paused.
    void OpenSettings() {
        _game->Tap("GameUI._pauseButton");
        _game->Tap("PauseUI._settingsButton");
    }

    // Whether the loading screen's island is that of the model, in the scene now running.
    static bool ShowsIsland(const char* model) {
        const Object* island = World::Get().Scene().FindNamed("TitleStage")->FindNamed("Island");
        // Compares the meshes themselves, so a different model with a similar shape does not pass.
        return island->Find<MeshRenderer>()->Geometry.Get() == Model::Named(model).GetMesh();
    }
};

}  // namespace

TEST_F(ShellTest, TheMenusSettingsTakeEffectAtOnceAndAreKept) {
    Start(R"("Settings": {"Quality": 0, "SensivityLevel": 5})");
    Heard sensitivity{events::PauseUI::OnChangeSensitivity};
    Heard joystick{events::PauseUI::OnChangeJoystick};
    OpenSettings();
    EXPECT_FALSE(IsShown("GameUI._pauseButton"));
    EXPECT_FALSE(IsShown("ControlUI._jumpButton"));
    // Pointers to members let one loop check that a switch flips its own setting at once.
    for (const auto& [widget, setting] : {std::pair{"PauseUI._soundSwitch", &SettingsData::Sound},
                                          {"PauseUI._musicSwitch", &SettingsData::Music},
                                          {"PauseUI._vibrateSwitch", &SettingsData::Vibrate},
                                          {"PauseUI._joystickSwitch", &SettingsData::Joystick}}) {
        SCOPED_TRACE(widget);
        const bool before = Record().Settings.*setting;
        _game->Tap(widget);
        EXPECT_EQ(Record().Settings.*setting, !before);
    }
    // Four switches were tapped, but the joystick's event belongs to its own switch alone.
    EXPECT_EQ(joystick.Times, 1);
    _game->Tap("PauseUI._highQualityButton");
    EXPECT_EQ(Quality::Get().Level, 2);
    // Empties the list of sounds, so the next call reports what the second tap on the chosen
    // quality makes: no click.
    SoundsPlayed();
    _game->Tap("PauseUI._highQualityButton");
    EXPECT_THAT(SoundsPlayed(), testing::Not(testing::Contains("click")));

    const auto turnSpeed = [] { return ThePlayer().Controller().LookInput().Sensitivity().x; };
    const float slowTurn = turnSpeed();
    const Vec2 slider = PixelOf("PauseUI._slider");
    // A drag made from single touches, with a tick after each so that the slider sees them one by
    // one. It goes 2000 pixels to the right, far past the end, and the level has to stop at 9.
    _game->Touch(ui::Screen::Phase::Down, 1, slider);
    _game->Tick();
    _game->Touch(ui::Screen::Phase::Move, 1, slider + Vec2(2000, 0));
    _game->Tick();
    _game->Lift(1);
    _game->Tick();
    EXPECT_EQ(Record().Settings.SensivityLevel, 9);
    EXPECT_EQ(TextOf("PauseUI._sensivityValueText"), "9");
    EXPECT_GE(sensitivity.Times, 1);
    EXPECT_GT(turnSpeed(), slowTurn);

    // The music stays off on the music switch alone.
    _game->Tap("PauseUI._soundSwitch");
    _game->Tap("PauseUI._saveButton");
    EXPECT_FALSE(IsShown("PauseUI._saveButton"));
    EXPECT_TRUE(IsShown("PauseUI._saveDoneMessage"));
    // A copy, so the comparison after the restart is with the values of this moment.
    const SettingsData chosen = Record().Settings;
    EXPECT_EQ(Stored().Settings, chosen);
    _game->Tap("PauseUI._continueButton");
    EXPECT_TRUE(IsShown("GameUI._pauseButton"));
    const auto* tune = World::Get().Scene().FindNamed("MusicSystem")->Find<AudioSource>();
    EXPECT_TRUE(tune->IsMuted());

    const float fastTurn = turnSpeed();
    Restart();
    EXPECT_EQ(Record().Settings, chosen);
    EXPECT_EQ(turnSpeed(), fastTurn);
    EXPECT_EQ(Quality::Get().Level, 2);
    _game->Tap("GameUI._pauseButton");
    // The button that gave way to the done message is offered again in the new session.
    EXPECT_TRUE(IsShown("PauseUI._saveButton"));
}

TEST_F(ShellTest, PausingStopsGameTimeAndAChangeWhileClosedDoesNothing) {
    Start();
    Heard entered{events::PauseUI::OnEnterPauseUI};
    OpenSettings();
    // A second pause click while the menu is open must not enter it again.
    events::GameUI::OnPauseClick.Raise();
    EXPECT_EQ(entered.Times, 1);
    const float then = Time::Now();
    // Ticks go on during this wait, but at scale 0 the game's clock stands still.
    _game->Wait(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Time::Now(), then);
    _game->TakeJournal();
    _game->Tap("PauseUI._musicSwitch");
    _game->Wait(0.5);
    _game->Tap("PauseUI._musicSwitch");
    const auto ticks = std::ranges::count_if(
        _game->TakeJournal().Calls, [](const auto& call) { return call.Service == "Haptics"; });
    // One haptic tick for each of the two taps, although game time is stopped.
    EXPECT_EQ(ticks, 2);
    ui::Button& sound = Press("PauseUI._soundSwitch");
    EXPECT_FALSE(Record().Settings.Sound);
    _game->Tap("PauseUI._continueButtonShort");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsShown("PauseUI._continueButton"));
    // The button is clicked again after its menu has closed. If the click still counted, the sound
    // would flip back on.
    sound.OnClick.Raise();
    EXPECT_FALSE(Record().Settings.Sound);
}

TEST_F(ShellTest, TheMenuWorksFromTheFirstTickOfALocation) {
    // Listens before the launch, so the loading of the first location cannot be missed.
    Heard loaded{events::GameController::OnLoadScene};
    Launch();
    // Accepts the agreement when it appears and stops on the very tick that loads the location.
    // The limit ends the loop if that does not happen.
    for (int ticks = 0; loaded.Times == 0 && ticks < 1000; ++ticks) {
        if (IsShown("AgreementUI._acceptButton")) {
            _game->Tap("AgreementUI._acceptButton");
        }
        _game->Tick();
    }
    ASSERT_EQ(loaded.Times, 1);
    events::GameUI::OnPauseClick.Raise();
    _game->Tick();
    EXPECT_EQ(Time::Scale(), 0);
    // Pressed rather than tapped, since so early a finger might not reach the menu.
    Press("PauseUI._settingsButton");
    Press("PauseUI._soundSwitch");
    EXPECT_FALSE(Record().Settings.Sound);
    Press("PauseUI._continueButton");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShellTest, TheStuckQuestionLiftsThePlayerOutOnlyWhenApproved) {
    Start();
    DescendShaft(6);
    Heard stuck{events::PauseUI::OnPlayerStuck};
    Heard closed{events::PauseUI::OnExitPauseUI};
    _game->Tap("GameUI._pauseButton");
    _game->Tap("PauseUI._stuckButton");
    _game->Tap("ConfirmationWindow._noButton");
    // Refusing goes back to the open menu and leaves the player in the shaft.
    EXPECT_EQ(stuck.Times, 0);
    EXPECT_TRUE(IsShown("PauseUI._continueButton"));
    _game->Tap("PauseUI._stuckButton");
    _game->Tap("ConfirmationWindow._yesButton");
    // Approval is announced once, closes the menu and lets time run again, which the lift to the
    // surface needs.
    EXPECT_EQ(stuck.Times, 1);
    EXPECT_EQ(closed.Times, 1);
    EXPECT_EQ(Time::Scale(), 1);
    _game->Wait(0.5);
    EXPECT_GT(Feet().y, -0.5f);
}

TEST_F(ShellTest, QuittingSavesAndClosesTheApp) {
    Start(R"("Resources": {"Resources": {"0": 700}})");
    // Written straight into the record, so that 800 in storage instead of 700 shows that quitting
    // has saved.
    Record().Resources.Resources[ResourceTypes::Money] = 800;
    _game->Tap("GameUI._pauseButton");
    _game->Tap("PauseUI._exitButton");
    _game->TakeJournal();
    _game->Tap("ConfirmationWindow._yesButton");
    EXPECT_EQ(Stored().Resources.Money(), 800);
    EXPECT_THROW(_game->Tap("PauseUI._continueButton"), DriveError);
    // The save is there at once, while the app closes about a second later and takes no more taps
    // in between.
    _game->Wait(1.1);
    const auto calls = _game->TakeJournal().Calls;
    EXPECT_TRUE(std::ranges::any_of(calls, [](const auto& call) { return call.Name == "Close"; }));
}

TEST_F(ShellTest, AFeedbackMailKeepsItsSpacesAndPlusSigns) {
    // A space becomes %20, because a plus sign may be shown as it is by a mail program. A real
    // plus therefore has to be written as %2B.
    EXPECT_EQ(FeedBackButton::MailLink("us@example.org", "Hi there", "1+1 = 2 & more?"),
              "mailto:us@example.org?subject=Hi%20there&body=1%2B1%20%3D%202%20%26%20more%3F");
    // Letters beyond ASCII are written byte by byte in UTF-8, so ü takes two codes, and an empty
    // text still leaves its field in the link.
    EXPECT_EQ(FeedBackButton::MailLink("us@example.org", "Grüße", ""),
              "mailto:us@example.org?subject=Gr%C3%BC%C3%9Fe&body=");
}

TEST_F(ShellTest, ACounterAlwaysEndsOnTheTrueTotal) {
    // Rises, falls and returns to the first amount. The changes come 0.1 seconds apart, so a new
    // total can arrive while the counter is still moving to the one before.
    for (const std::vector<int>& totals :
         {std::vector{5100, 5000}, {5100, 5300}, {4000}, {5000, 5100, 5000}}) {
        Start(R"("Resources": {"Resources": {"0": 5000}})");
        EXPECT_EQ(TextOf("MoneyResourcePanel._amountText"), "$5,000");
        for (const int total : totals) {
            ChangeTotal(ResourceTypes::Money, total);
            _game->Wait(0.1);
        }
        _game->Wait(1);
        EXPECT_EQ(TextOf("MoneyResourcePanel._amountText"), Amounts::Money(totals.back()));
    }
}

TEST_F(ShellTest, TheGemsComeUpOnAChangeAndGoAgainUnlessAShopIsOpen) {
    Start(R"("Resources": {"Resources": {"1": 7}})");
    EXPECT_FALSE(IsShown("HardCurrencyResourcePanel._amountText"));
    // The total is the one already held, yet the announcement alone brings the counter up.
    ChangeTotal(ResourceTypes::HardCurrency, 7);
    _game->Wait(1);
    EXPECT_EQ(TextOf("HardCurrencyResourcePanel._amountText"), "7");
    ChangeTotal(ResourceTypes::HardCurrency, 9);
    // By now 3.5 seconds have passed since the first change but 2.5 since the second, so the later
    // change has kept the gems in sight. One second more and they are gone.
    _game->Wait(2.5);
    EXPECT_EQ(TextOf("HardCurrencyResourcePanel._amountText"), "9");
    _game->Wait(1);
    EXPECT_FALSE(IsShown("HardCurrencyResourcePanel._amountText"));
    // An open shop keeps the gems shown for longer than a change would, until it is left.
    events::MiniGame::OnStartMiniGame.Raise(MiniGames::Buy);
    ChangeTotal(ResourceTypes::HardCurrency, 4);
    _game->Wait(5);
    EXPECT_EQ(TextOf("HardCurrencyResourcePanel._amountText"), "4");
    events::MiniGame::OnExitMiniGame.Raise(MiniGames::Buy);
    _game->Wait(0.5);
    EXPECT_FALSE(IsShown("HardCurrencyResourcePanel._amountText"));
}

TEST_F(ShellTest, AThoughtThatComesWhileAnotherIsShownIsDropped) {
    Start();
    // A status of true is good news and brings no thought; false does.
    events::StaminaHandler::OnChangeStaminaStatus.Raise(true);
    _game->Wait(0.5);
    EXPECT_FALSE(IsShown("Thought._messageText"));
    events::StaminaHandler::OnChangeStaminaStatus.Raise(false);
    // Raised while the first thought is on its way, so it is to be dropped.
    events::BackpackHandler::OnChangeBackpackStatus.Raise(false);
    _game->Wait(0.5);
    const std::string tired = Localize("OnEmptyStamina");
    EXPECT_EQ(TextOf("Thought._messageText"), tired);
    // The time a thought stays grows with its text, at 0.06 seconds for each byte and a little
    // over. Nothing follows it, which shows that the second one was not merely kept waiting.
    _game->Wait(tired.size() * 0.06 + 1.5);
    EXPECT_FALSE(IsShown("Thought._messageText"));
    events::BackpackHandler::OnChangeBackpackStatus.Raise(false);
    _game->Wait(0.5);
    EXPECT_EQ(TextOf("Thought._messageText"), Localize("OnFullBackpack"));
}

TEST_F(ShellTest, TheLeaderboardIsOfferedOnlyToASignedInPlayer) {
    for (const bool hasAccount : {false, true}) {
        SCOPED_TRACE(hasAccount);
        // Set before the start, because the game is launched with these options.
        _options.App.Outside.HasGameServicesAccount = hasAccount;
        Start(R"("Analytics": {"CollectedCount": 12})");
        _game->Wait(4);
        // Clears what the start itself has called, so the list below holds the button's calls.
        _game->TakeJournal();
        _game->Tap("GameUI._pauseButton");
        EXPECT_EQ(IsShown("LeaderboardButton._button"), hasAccount);
        if (hasAccount) {
            _game->Tap("LeaderboardButton._button");
            std::vector<platform::Journal::Call> calls;
            std::ranges::copy_if(_game->TakeJournal().Calls, std::back_inserter(calls),
                                 [](const auto& call) { return call.Service == "GameServices"; });
            // The score must be sent before the board is shown, so that the board can include it.
            ASSERT_EQ(calls.size(), 2u);
            EXPECT_EQ(calls[0].Arguments.at("score"), "12");
            EXPECT_EQ(calls[1].Name, "ShowLeaderboard");
        }
    }
}

TEST_F(ShellTest, AnAlbumThoughtNamesTheFindOrWhatItPaid) {
    CollectableSO find{.Name = "horseshoe", .LocalizedName = "Collectable_horseshoe_Name"};
    CollectableSO coins = find;
    coins.AutoSell = true;
    coins.SellPrice = 25;
    // Copied from the coins, so it keeps the price of 25 and being sold by itself, and differs in
    // its currency.
    CollectableSO gems = coins;
    gems.SellCurrency = ResourceTypes::HardCurrency;
    CollectableSO gift = find;
    gift.Type = CollectableTypes::GiftBox;
    // The text ": name" is a mark that is replaced by the find's own name below. Money is shown
    // with a dollar sign and gems without, and an empty key means that no thought may appear.
    for (const auto& [item, isNotFirstTime, key, postfix] :
         {std::tuple{&find, false, "OnCollectFirstTime", ": name"},
          {&find, true, "OnCollect", ": name"},
          {&coins, true, "OnFoundAutoSellCollectable", ": +$25!"},
          {&gems, true, "OnFoundHardCurrency", ": +25!"},
          {&gift, false, "", ""}}) {
        // A fresh start for each item, since a thought still on show would make the next one be
        // dropped.
        Start();
        events::CollectablesGenerator::OnCollectItem.Raise(*item, isNotFirstTime);
        _game->Wait(0.5);
        const std::string named = postfix == std::string_view(": name")
                                      ? ": " + find.GetLocalizedName()
                                      : std::string(postfix);
        const std::string line = *key ? Localize(key) + named : "(hidden)";
        EXPECT_EQ(TextOf("Thought._messageText"), line);
    }
}

TEST_F(ShellTest, ThePauseButtonMakesWayForStationsAndShopsAndTheSavedNoticeForNothing) {
    Start();
    using events::CurrencyShop::OnExitCurrencyShop;
    using events::CurrencyShop::OnOpenCurrencyShop;
    using events::MiniGame::OnExitMiniGame;
    using events::MiniGame::OnStartMiniGame;
    OnStartMiniGame.Raise(MiniGames::Sell);
    OnOpenCurrencyShop.Raise();
    // The shop closes while the station is still open, so the button has to stay away until both
    // have been left.
    OnExitCurrencyShop.Raise();
    _game->Tick();
    EXPECT_FALSE(IsShown("GameUI._pauseButton"));
    OnExitMiniGame.Raise(MiniGames::Sell);
    _game->Tick();
    EXPECT_TRUE(IsShown("GameUI._pauseButton"));

    const auto noticeAfter = [this](double seconds) {
        _game->Wait(seconds);
        return ui::FindWidget("GameUI._savePanelText").has_value();
    };
    // A save with false shows no notice, while one with true does.
    SaveSystem::Save(false);
    EXPECT_FALSE(noticeAfter(0.5));
    SaveSystem::Save(true);
    EXPECT_TRUE(noticeAfter(0.5));
    SaveSystem::Save(true);
    // The second save came while the notice was up, and 1.5 seconds after it the notice must still
    // be gone.
    EXPECT_FALSE(noticeAfter(1.5));
}

TEST_F(ShellTest, AThoughtInTheTutorialKeepsClearOfItsTaskLine) {
    Start(R"("Tutorial": {})");
    _game->Wait(0.5);
    events::StaminaHandler::OnChangeStaminaStatus.Raise(false);
    _game->Wait(0.5);
    const auto thought = ui::FindWidget("Thought._messageText");
    const auto task = ui::FindWidget("TutorialTaskPanel._canvasGroup");
    ASSERT_TRUE(thought);
    ASSERT_TRUE(task);
    // An empty overlap means that the two areas do not touch.
    EXPECT_TRUE(thought->Area.Within(task->Area).IsEmpty());
}

TEST_F(ShellTest, TheTutorialsTaskLineStaysInSightOfAThoughtAndOfThePointersBeneathIt) {
    // Led to the stall, which stands behind the line as the step turns the player to it.
    Start(R"("Tutorial": {"CurrentState": 6}, "Resources": {"Collectables": {"pocket_watch": 1}})");
    _game->Wait(0.5);
    // A thought, and a second pointer to the energy stand.
    events::StaminaHandler::OnChangeStaminaStatus.Raise(false);
    int pointed = 0;
    int thought = 0;
    // While the thought shows, and as it rises and fades.
    for (int tick = 0; tick < 40; ++tick) {
        _game->Wait(0.1);
        const auto task = ui::FindWidget("TutorialTaskPanel._canvasGroup");
        const auto line = ui::FindWidget("Thought._messageText");
        ASSERT_TRUE(task);
        thought += line ? 1 : 0;
        // The thought has gone by the later samples, so it is compared only while it is there.
        if (line) {
            EXPECT_TRUE(line->Area.Within(task->Area).IsEmpty());
        }
        for (const ui::Widget& pointer : ui::VisibleWidgets()) {
            // Both pointers carry names that begin alike, so they are picked by that beginning.
            if (!pointer.Name.starts_with("Pointer._pointerIcon")) {
                continue;
            }
            ++pointed;
            EXPECT_TRUE(pointer.Area.Within(task->Area).IsEmpty()) << pointer.Name;
            EXPECT_TRUE(!line || pointer.Area.Within(line->Area).IsEmpty()) << pointer.Name;
        }
    }
    // Two pointers in each of 40 samples make 80, so neither may drop out of sight to keep clear.
    EXPECT_EQ(pointed, 80);
    // More than two of the four seconds must have had a thought on show, or the comparisons would
    // have proved little.
    EXPECT_GT(thought, 20);
}

TEST_F(ShellTest, TheDescriptionPanelStandsOverItsPointForFourSecondsFromItsLatestShow) {
    Start();
    std::vector<DescriptionPanelUI*> panels;
    World::Get().Scene().FindBelow(panels);
    ASSERT_EQ(panels.size(), 1u);
    DescriptionPanelUI& panel = *panels.front();
    // Four units straight ahead of the camera, so the panel should stand in the middle of the
    // screen from side to side.
    const Vec3 ahead = ThePlayer().Points().CameraPoint->Position() +
                       ThePlayer().Points().CameraPoint->Forward() * 4.0f;
    panel.ShowDescriptionPanel(ahead, "A fine find");
    _game->Wait(0.5);
    EXPECT_EQ(TextOf("DescriptionPanelUI._descriptionText"), "A fine find");
    const Vec2 middle = ui::Screen::Get().Size() / 2.0f;
    EXPECT_NEAR(PixelOf("DescriptionPanelUI._descriptionPanel").x,
                ui::Screen::Get().ToPixels(middle).x, 2);
    _game->Wait(2);
    // This show comes 2.5 seconds after the first, so its own hide is due at 6.5 seconds. At 5 the
    // text must still be there and at 7 it must be gone.
    panel.ShowDescriptionPanel(ahead, "Still here");
    // The first show's hide comes now, too soon after the second show.
    _game->Wait(2.5);
    EXPECT_EQ(TextOf("DescriptionPanelUI._descriptionText"), "Still here");
    _game->Wait(2);
    EXPECT_FALSE(IsShown("DescriptionPanelUI._descriptionText"));
    panel.ShowDescriptionPanel(ahead, "Gone at once");
    _game->Wait(0.5);
    panel.HideImmediately();
    _game->Wait(0.5);
    EXPECT_FALSE(IsShown("DescriptionPanelUI._descriptionText"));
}

// The loading screen pictures the location that is coming: the saved one at the start, the one
// travelled to, and each location's own as it comes in.
TEST_F(ShellTest, TheLoadingScreenPicturesTheLocationThatIsComing) {
    Launch(R"("Location": {"Scene": 1})");
    _game->Wait(0.1);
    EXPECT_TRUE(ShowsIsland("title_snowfield")) << "behind the consent panel as well";
    _game->Tap("AgreementUI._acceptButton");
    // Checked with no tick after the tap, so the picture may not change even for a moment as the
    // panel closes.
    EXPECT_TRUE(ShowsIsland("title_snowfield"));
    _game->Boot();
    EXPECT_TRUE(ShowsIsland("title_snowfield"));
    events::LocationPanel::OnTransferButton.Raise(SceneNames::Game07);
    // The title and the new island have to be there as soon as the journey is asked for, before
    // any tick.
    EXPECT_TRUE(IsShown("InitUI._title"));
    EXPECT_TRUE(ShowsIsland("title_moon_base"));
    _game->Boot();
    EXPECT_EQ(World::Get().Scene().Name, "Game07");
    // The scene is fetched anew, so this is the island of the location that has come in.
    EXPECT_TRUE(ShowsIsland("title_moon_base"));
}

// Low on energy and with a full backpack, each bar offers itself without limit from just past its
// right end.
TEST_F(ShellTest, TheEndlessOffersStandBesideTheirBarsEnds) {
    // Little energy and seven boots put both bars into the state in which they make their offer,
    // and the wait gives the offers time to appear.
    Start(
        R"("Stamina": 0.1, "Resources": {"Resources": {"0": 100}, "Collectables": {"old_boot": 7}})");
    _game->Wait(6);
    for (const auto& [bar, offer] :
         {std::pair("StaminaPanel._canvasGroup", "StaminaPanel._infiniteStaminaOfferButton"),
          std::pair("BackpackPanel._canvasGroup", "BackpackPanel._infiniteBackpackOfferButton")}) {
        SCOPED_TRACE(offer);
        const std::optional<ui::Widget> barWidget = ui::FindWidget(bar);
        const std::optional<ui::Widget> offerWidget = ui::FindWidget(offer);
        ASSERT_TRUE(barWidget && offerWidget);
        // From the bar's right edge to the offer's left edge. A negative gap would mean an
        // overlap, and more than 20 would be too far to belong to the bar.
        const float gap = offerWidget->Whole.Min.x - barWidget->Whole.Max.x;
        EXPECT_GE(gap, 0);
        EXPECT_LE(gap, 20);
        EXPECT_NEAR(offerWidget->Whole.Center().y, barWidget->Whole.Center().y, 1);
        EXPECT_TRUE(ui::IsReachable(*offerWidget));
    }
}
