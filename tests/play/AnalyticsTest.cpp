/*
 * Plays the game with the exchange rates served from this machine, and reads what it tells the
 * platform back out of the journal of calls. A test first sets the mirrors' answers and _options,
 * then calls Start with fields of the record, moves the game on by ticks, waits, changes of focus
 * or raised events, and compares the journal or the record with what it expects. Reading the
 * journal also empties it, so many tests read it once just before the step they are about, to drop
 * the calls made by the start.
 */
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/catalogue/GoodData.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Monetization.h"
#include "game/events/Player.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/foundation/Roles.h"
#include "game/progression/analytics/AnalyticsSystem.h"
#include "game/services/store/PlayStoreServicesHandler.h"
#include "game/treasure/Collectable.h"
#include "game/treasure/CollectablesGenerator.h"
#include "publisher/master/UsdCurrency.h"
#include "support/LoopbackServer.h"
#include "support/PlayTest.h"

namespace {

constexpr const char* FirstMirror = "/mirror-1/v1/currencies/usd.json";
constexpr const char* SecondMirror = "/mirror-2/v1/currencies/usd.json";
// The numbers make the sums easy to check: 99 roubles are one dollar, and 95 euros at 0.95 are a
// hundred. The euro's rate is written with an exponent, so that form of number has to be read as
// well.
constexpr const char* Rates =
    R"({"date": "2026-12-29", "usd": {"usd": 1, "rub": 99.0, "eur": 9.5e-1}})";

// The two mirrors of the exchange rates, on this machine, as the test tells them to answer.
class RatesService : public LoopbackServer {
public:
    // Both mirrors answer well from the outset, so a test that says nothing of the rates gets them
    // from the first.
    RatesService()
        : LoopbackServer(
              {{"GET", FirstMirror, {200, Rates}}, {"GET", SecondMirror, {200, Rates}}}) {}

    void Reply(const char* mirror, int code, std::string body) {
        Set(mirror, code, std::move(body));
    }
    // The count runs on for as long as the server lives, over several starts of the game. A test
    // that starts more than once compares it with the count taken before.
    int Asked(const char* mirror) { return CountTo(mirror); }
};

class AnalyticsTest : public PlayTest {
protected:
    // The address has to be in the options before Start, since the requests for the rates begin
    // during the start.
    void SetUp() override { _options.App.Outside.Addresses["rates"] = _rates.Address(); }

    // Ticks while the answers travel; real time passes too, as it would between frames.
    bool WaitFor(const std::function<bool()>& isDone) {
        // With a sleep of a millisecond after each tick, this gives up after four seconds of real
        // time at the least. A condition that holds already costs no tick.
        for (int tick = 0; tick < 4000; ++tick) {
            if (isDone()) {
                return true;
            }
            _game->Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The last tick may be the one that brought the answer, so the condition is asked once
        // more.
        return isDone();
    }

    // The calls of one service to the platform since the last time, by name.
    std::vector<platform::Journal::Call> CallsOf(const std::string& service) {
        // The whole journal is taken here, and the calls of other services are dropped with it.
        // Two services can't be read one after the other for the same stretch of play; for that,
        // take the journal once and sort its calls.
        std::vector<platform::Journal::Call> calls;
        for (const auto& call : _game->TakeJournal().Calls) {
            if (call.Service == service) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    static std::vector<std::string> Names(const std::vector<platform::Journal::Call>& calls,
                                          const std::string& argument) {
        std::vector<std::string> names;
        for (const auto& call : calls) {
            const auto found = call.Arguments.find(argument);
            // A call that has the argument reads as "Connect googleplay", and one without it as
            // the bare name, such as "CancelAll".
            names.push_back(call.Name + (found == call.Arguments.end() ? "" : " " + found->second));
        }
        return names;
    }

    RatesService _rates;
};

}  // namespace

// A mirror that fails, in any way, gives way to the next in the same round.
TEST_F(AnalyticsTest, TheRatesComeFromTheSecondMirrorWhenTheFirstFailsInAnyWay) {
    // Each case is refused for a reason of its own. The body of the 503 is good, so the code alone
    // must rule it out. The huge one is well-formed and has a usable rate, so its size must rule
    // it out; were it taken, 99 roubles would come to 99 dollars and not to 1. The last is
    // well-formed too, but zero and negative rates are of no use.
    const struct {
        const char* Case;
        int Code;
        std::string Body;
    } cases[] = {
        {"down", 503, Rates},
        {"not found", 404, ""},
        {"malformed", 200, R"({"usd": {"rub": 9)"},
        {"huge", 200, R"({"usd": {"rub": 1}, "pad": ")" + std::string(200000, 'x') + R"("})"},
        {"no usable rate", 200, R"({"usd": {"rub": 0, "eur": -1}})"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Case);
        _rates.Reply(FirstMirror, test.Code, test.Body);
        // Taken before the start, because the requests may already be counted by the time it
        // returns.
        const int first = _rates.Asked(FirstMirror);
        const int second = _rates.Asked(SecondMirror);
        Start();
        ASSERT_TRUE(WaitFor([] { return publisher::UsdCurrency::IsLoaded(); }));
        // One request to each mirror: the failed one is not tried again within the round, and the
        // second is asked in its turn.
        EXPECT_EQ(_rates.Asked(FirstMirror), first + 1);
        EXPECT_EQ(_rates.Asked(SecondMirror), second + 1);
        // 99 / 99 is 1 and 95 / 0.95 is 100. The currencies are asked for in upper and in lower
        // case, while the answer has them in lower case.
        EXPECT_NEAR(publisher::UsdCurrency::GetFrom(99, "RUB"), 1, 1e-5);
        EXPECT_NEAR(publisher::UsdCurrency::GetFrom(95, "eur"), 100, 1e-3);
    }
}

TEST_F(AnalyticsTest, WhenBothMirrorsFailTheRoundIsRepeatedHalfAMinuteLaterEvenInThePause) {
    _rates.Reply(FirstMirror, 500, "");
    // An answer of 200 that is no JSON has to count as a failure too, or the round would end here
    // without rates.
    _rates.Reply(SecondMirror, 200, "<html>no</html>");
    Start();
    const double started = Time::Exact(Clock::Real);
    ASSERT_TRUE(WaitFor([this] { return _rates.Asked(SecondMirror) == 1; }));
    // The game's time stands still from here on, so the repeat can come only if its half minute is
    // measured on the real clock.
    Time::SetScale(0);
    _rates.Reply(SecondMirror, 200, Rates);
    // The first mirror's second request marks the start of the second round.
    ASSERT_TRUE(WaitFor([this] { return _rates.Asked(FirstMirror) == 2; }));
    // The round began during the start, a few seconds before it was over.
    EXPECT_GT(Time::Exact(Clock::Real) - started, 25);
    EXPECT_LT(Time::Exact(Clock::Real) - started, 31);
    ASSERT_TRUE(WaitFor([] { return publisher::UsdCurrency::IsLoaded(); }));
    // The first mirror still fails in the repeat, so the round goes on to the second again: one
    // request to it in each of the two rounds.
    EXPECT_EQ(_rates.Asked(SecondMirror), 2);
}

TEST_F(AnalyticsTest, ASlowMirrorNeverHoldsUpAFrame) {
    // Held before the start, so that even the first request is left without its answer.
    _rates.Hold();
    Start();
    ASSERT_TRUE(WaitFor([this] { return _rates.Asked(FirstMirror) == 1; }));
    // Were a frame waiting for the answer, these ticks would not come before the test's word.
    _game->Wait(3);
    EXPECT_FALSE(publisher::UsdCurrency::IsLoaded());
    _rates.Release();
    ASSERT_TRUE(WaitFor([] { return publisher::UsdCurrency::IsLoaded(); }));
    // Slowness is not failure: after three seconds without an answer the second mirror has still
    // not been asked, and the rates come from the first.
    EXPECT_EQ(_rates.Asked(SecondMirror), 0);
}

// The platform keeps an achievement only when it says so; until then the next event reports it
// again, and once kept it is never reported again.
TEST_F(AnalyticsTest, AnAchievementIsKeptOnlyOnceThePlatformHasItAndTheAccessCodeIsNeverLogged) {
    std::vector<std::string> lines;
    // Subscribed before the start, so that the lines of the start are caught too. It is declared
    // after the lines it writes to, and so is destroyed before them.
    const Subscription logged =
        Log::OnLine.Subscribe([&](Log::Level, const std::string& line) { lines.push_back(line); });
    _options.App.Outside.HasGameServicesAccount = true;
    Start();
    _game->Wait(5);
    // A step at a height of -0.9 earns the small puddle and the one at -0.8 below does not, so the
    // limit lies between the two.
    const auto step = [] { events::FirstPersonCharacter::OnFootStep.Raise({0, -0.9f, 0}); };
    // Counts the reports of this one achievement since the last reading. Each call empties the
    // journal, so the same report is not counted twice.
    const auto reports = [this] {
        int count = 0;
        for (const auto& call : CallsOf("GameServices")) {
            count += call.Name == "ReportAchievement" &&
                     call.Arguments.at("achievement") == "achievement_small_puddle";
        }
        return count;
    };
    // Drops whatever the start has reported, so that the counts below begin from nothing.
    reports();
    events::FirstPersonCharacter::OnFootStep.Raise({0, -0.8f, 0});
    _game->Wait(1);
    EXPECT_EQ(reports(), 0);

    // Offline the report is still made, but the platform does not confirm it. The record must stay
    // empty, or the achievement would not be reported again later.
    _game->Set("online", "off");
    step();
    _game->Wait(1);
    EXPECT_EQ(reports(), 1);
    EXPECT_THAT(Record().Analytics.Achievements, testing::IsEmpty());

    _game->Set("online", "on");
    step();
    // The second step comes with no tick in between, before the game has moved on from the first.
    // One report is expected for both, so the one under way has to hold back the next.
    step();
    _game->Wait(1);
    EXPECT_EQ(reports(), 1);
    EXPECT_THAT(Record().Analytics.Achievements,
                testing::ElementsAre(AchievementNames::SmallPuddle));
    step();
    _game->Wait(1);
    EXPECT_EQ(reports(), 0);
    EXPECT_EQ(Record().Analytics.Achievements.size(), 1u);
    // Written out and read back, to show that the achievement is in the stored record and not just
    // in the one in memory.
    SaveSystem::Save(false);
    EXPECT_THAT(Stored().Analytics.Achievements,
                testing::ElementsAre(AchievementNames::SmallPuddle));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("desktop-access"), std::string::npos) << line;
    }
}

// Focus lost after the tutorial: seven reminders a day apart, drawn from the kinds that hold.
TEST_F(AnalyticsTest, RemindersAreDrawnOnlyFromTheKindsThatHoldAndOnlyAfterTheTutorial) {
    // The digs are the same in this start and the next, so the tutorial alone makes the
    // difference. Nothing is called here, not even a cancelling when focus returns.
    Start(R"("Tutorial": {}, "Analytics": {"DigCount": 40})");
    CallsOf("Notifications");
    _game->SetFocus(false);
    _game->SetFocus(true);
    EXPECT_THAT(CallsOf("Notifications"), testing::IsEmpty());

    Start(R"("Analytics": {"DigCount": 40})");
    CallsOf("Notifications");
    _game->SetFocus(false);
    const auto scheduled = CallsOf("Notifications");
    ASSERT_EQ(scheduled.size(), 7u);
    for (size_t day = 0; day < scheduled.size(); ++day) {
        EXPECT_EQ(scheduled[day].Name, "Schedule");
        EXPECT_EQ(scheduled[day].Arguments.at("data"), "Digs");
        // The delays count from the loss of focus: 86400 seconds for the first reminder, 604800
        // for the seventh. Digs is the one kind that holds in this record, so it is drawn for all
        // seven days.
        EXPECT_EQ(scheduled[day].Arguments.at("delay"), std::to_string((day + 1) * 86400));
        EXPECT_EQ(
            scheduled[day].Arguments.at("body"),
            Localize("Notification_Digs_Prefix") + " 40 " + Localize("Notification_Digs_Postfix"));
        EXPECT_EQ(scheduled[day].Arguments.at("title"), Localize("Notification_Digs_Header"));
        EXPECT_EQ(scheduled[day].Arguments.at("smallIcon"), "small");
    }
    _game->SetFocus(true);
    // The return of focus takes the reminders back with a single call, which carries no data and
    // so is listed by its name alone.
    EXPECT_THAT(Names(CallsOf("Notifications"), "data"), testing::ElementsAre("CancelAll"));

    // There are no digs here and the resource stands at zero, so no kind holds. With nothing to
    // draw from, nothing is scheduled.
    Start(R"("Analytics": {"Playtime": 7}, "Resources": {"Resources": {"0": 0}})");
    CallsOf("Notifications");
    _game->SetFocus(false);
    EXPECT_THAT(CallsOf("Notifications"), testing::IsEmpty());
}

// The percentage of the bones is of the skeleton's own count, and a tool's reminder names it.
TEST_F(AnalyticsTest, EachReminderTellsItsOwnNumber) {
    std::string installed = R"([{"Found": 1, "Install": 1}, {"Found": 1, "Install": 1}, )"
                            R"({"Found": 1, "Install": 1}])";
    // The number told need not be the one stored: level 12 is told as 13, and 60 collected finds
    // as 59. Three installed bones read as 19 percent, which fits a skeleton of 16, as 3 / 16 is
    // 18.75 and is rounded. The shovel has no number, because its reminder gives a name.
    const struct {
        const char* Kind;
        std::string Fields;
        std::string Number;
    } cases[] = {
        {"Bones",
         R"("DinosaurBoneTutorialCompleted": true, "Dinosaurs": {"Dinosaurs": {"0": {"Bones": )" +
             installed + "}}}",
         "19"},
        {"Depth", R"("Analytics": {"MaxPlayerDepth": 10})", "11.5"},
        {"UpgradeLevel", R"("PlayerLevel": {"Level": 12})", "13"},
        {"CollectItems", R"("Analytics": {"CollectedCount": 60})", "59"},
        {"UpgradeShovel",
         R"("Shop": {"Shovels": {"IsOpen": [true, false, false, false, false, true], )"
         R"("Levels": [0, 0, 0, 0, 0, 2], "ChoosenModel": 0}})",
         ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Kind);
        Start(test.Fields);
        CallsOf("Notifications");
        _game->SetFocus(false);
        const auto scheduled = CallsOf("Notifications");
        // Other kinds may hold in the same record and be drawn for some of the days, so the first
        // reminder of the wanted kind is looked up by its data.
        const auto mine = std::find_if(scheduled.begin(), scheduled.end(), [&](const auto& call) {
            return call.Arguments.at("data") == test.Kind;
        });
        ASSERT_NE(mine, scheduled.end());
        const std::string body = mine->Arguments.at("body");
        const std::string kind = test.Kind;
        const std::string prefix = Localize("Notification_" + kind + "_Prefix");
        const std::string postfix = Localize("Notification_" + kind + "_Postfix");
        if (kind == "UpgradeShovel") {
            EXPECT_EQ(body.find(prefix + " "), 0u);
            // The 2 stands for the spaces on either side of the name. A body longer than that has
            // at least one character of a name between the prefix and the postfix.
            EXPECT_GT(body.size(), prefix.size() + postfix.size() + 2);
        } else {
            EXPECT_EQ(body, prefix + " " + test.Number + " " + postfix);
        }
        _game->SetFocus(true);
    }
}

// Every return of focus connects the attribution again, but its hearing of impressions is asked
// for once.
TEST_F(AnalyticsTest, TheAttributionHearsImpressionsOnceHoweverOftenFocusReturns) {
    Start();
    _game->Wait(3);
    // The start makes its own connection and asks for the impressions. Those calls are dropped, so
    // the three rounds must show three connections and no further asking.
    CallsOf("Attribution");
    for (int round = 0; round < 3; ++round) {
        _game->SetFocus(false);
        _game->SetFocus(true);
        _game->Wait(0.5);
    }
    const auto calls = Names(CallsOf("Attribution"), "store");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Connect googleplay"), 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SubscribeMediationImpressions"), 0);
}

TEST_F(AnalyticsTest, PlaytimeReportsComeOnlyAtTheirMarksAndTellTheCountersThen) {
    // Playtime grows by whole steps of UpdateTimer, and thirty minutes are 1800 seconds. From 1795
    // a step lands on the mark and the counters are reported; from 1797 the steps pass over it and
    // nothing is.
    for (const auto& [playtime, isReported] : {std::pair{1795, true}, std::pair{1797, false}}) {
        SCOPED_TRACE(playtime);
        Start(fmt::format(R"("Analytics": {{"Playtime": {}, "MoneyEarned": 420, "DigCount": 33}})",
                          playtime));
        // The extra half second makes sure that one update falls within the wait.
        _game->Wait(AnalyticsSystem::UpdateTimer + 0.5f);
        const auto names = Names(CallsOf("DesignAnalytics"), "name");
        const bool hasMoney =
            std::count(names.begin(), names.end(), "DesignEvent Stats:SoftCurrency:30_min") == 1;
        EXPECT_EQ(hasMoney, isReported);
        EXPECT_EQ(std::count(names.begin(), names.end(), "DesignEvent Stats:Digs:30_min"),
                  isReported ? 1 : 0);
        EXPECT_GT(Record().Analytics.Playtime, playtime);
        // Whatever the number of updates, the time added must be a whole multiple of the step.
        EXPECT_EQ((Record().Analytics.Playtime - playtime) % AnalyticsSystem::UpdateTimer, 0);
    }
}

TEST_F(AnalyticsTest, SalesPurchasesAndTheInitialOfferAreCountedAsTheyCome) {
    Start();
    const int sold = Record().Analytics.SellItemsAmount;
    events::SellProductObject::OnSellAmount.Raise(3);
    events::SellProductsWindow::OnSellAllAmount.Raise(7);
    // Single sales and the sale of everything go into one counter: 3 + 7 is 10.
    EXPECT_EQ(Record().Analytics.SellItemsAmount, sold + 10);

    CallsOf("DesignAnalytics");
    events::IAP::OnInApp.Raise("USD", 4.99f, "IAP", "ShopMoney2", "cart");
    const auto business = CallsOf("DesignAnalytics");
    ASSERT_EQ(business.size(), 1u);
    // The amount goes out in cents. The float nearest to 4.99 lies a little below it, so cutting
    // off the fraction of the product would give 498; it has to be rounded.
    EXPECT_EQ(business[0].Arguments.at("amount"), "499");

    using enum PlayerPayingBehaviourTypes;
    // Closes the premium offer after it was open for that many seconds, and gives the player's
    // type as the record has it right afterwards.
    const auto close = [](float seconds) {
        events::InitialOfferUI::OnHideInitialOffer.Raise(InitialOfferType::Premium, seconds);
        return Record().IAP.Type;
    };
    EXPECT_EQ(close(3.9f), Fry);
    // Four seconds exactly already count as a long look, while 3.9 do not. The next line shows
    // that a later short look turns the type back.
    EXPECT_EQ(close(4), Dolphin);
    EXPECT_EQ(close(1), Fry);
    // With this entry set and the type at Whale, the time spent on the offer no longer matters:
    // neither a long look nor a short one changes the type.
    Record().IAP.InitialOffers[0] = 1;
    Record().IAP.Type = Whale;
    EXPECT_EQ(close(10), Whale);
    EXPECT_EQ(close(1), Whale);
}

TEST_F(AnalyticsTest, EachToolShopBuyIsReportedUnderItsCategorysLabel) {
    const auto good = [](ShopCategories category, GoodTypes type, int priority, int amount = 1) {
        GoodData data;
        data.Category = category;
        data.Good.Type = type;
        data.Good.PriorityNumber = priority;
        data.Good.Amount = amount;
        return data;
    };
    // A null Design means that no design event is expected, just the report. The label is not
    // simply the category's name: the bomb goes out as Hat with its number, and the lamp as None
    // without one.
    const struct {
        GoodData Good;
        const char* Design;
        const char* Label;
    } cases[] = {
        {good(ShopCategories::Shovels, GoodTypes::None, 2), "Shop:Buy:Shovels_2", "Shovels_2"},
        {good(ShopCategories::Ropes, GoodTypes::None, 5), "Shop:Buy:Ropes_5", "Ropes_5"},
        {good(ShopCategories::Money, GoodTypes::GameCurrency, 1), nullptr, "Money_1"},
        {good(ShopCategories::Bombs, GoodTypes::Bomb3, 2), "Shop:Buy:Hat_2", "Hat_2"},
        {good(ShopCategories::Lamps, GoodTypes::None, 1), "Shop:Buy:None", "None"},
    };
    Start();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Label);
        const int spent = Record().Analytics.MoneySpend;
        _game->TakeJournal();
        events::Shop::OnBuy.Raise(test.Good, {PriceType::GameCurrency, ResourceTypes::Money, 40});
        EXPECT_EQ(Record().Analytics.MoneySpend, spent + 40);
        const auto journal = _game->TakeJournal().Calls;
        // Kept in the order of the calls and compared whole, so an extra event, a missing one or a
        // changed order fails the case.
        std::vector<std::string> told;
        for (const auto& call : journal) {
            if (call.Name == "DesignEvent" || call.Name == "ReportEvent") {
                // A design event reads as "Shop:Buy:Shovels_2 1", and a report as its name
                // followed by its parameters in JSON.
                told.push_back(call.Arguments.at("name") + " " +
                               (call.Name == "ReportEvent" ? call.Arguments.at("parameters")
                                                           : call.Arguments.at("value")));
            }
        }
        std::vector<std::string> expected;
        if (test.Design) {
            expected.push_back(std::string(test.Design) + " 1");
        }
        expected.push_back(fmt::format(R"(Shop {{"Buy":"{}"}})", test.Label));
        EXPECT_EQ(told, expected);
    }
    const int gems = Record().Analytics.HardCurrencyEarned;
    events::Shop::OnUpgrade.Raise(
        good(ShopCategories::HardCurrency, GoodTypes::HardCurrency, 0, 30),
        {PriceType::GameCurrency, ResourceTypes::HardCurrency, 5});
    // The gems earned are the good's amount, 30, and not the price of 5.
    EXPECT_EQ(Record().Analytics.HardCurrencyEarned, gems + 30);
}

// Nothing in the game uploads; the record goes up whole, stamped with the time of the upload.
TEST_F(AnalyticsTest, TheCloudUploadSendsTheWholeRecordUnderTheSaveKey) {
    _options.App.Outside.HasGameServicesAccount = true;
    Start();
    _game->Wait(5);
    // Drops the calls made while the game started, so that the upload must be the one call left.
    CallsOf("GameServices");
    PlayStoreServicesHandler::SaveToCloud();
    _game->Wait(1);
    const auto calls = CallsOf("GameServices");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Name, "UploadSavedGame");
    EXPECT_EQ(calls[0].Arguments.at("name"), SaveSystem::FileName);
    // The stamp is written into the record as well as sent with the call, so the two must agree.
    EXPECT_EQ(calls[0].Arguments.at("playedSeconds"),
              std::to_string(Record().CloudSave.LastSaveTimestamp));
    EXPECT_GT(Record().CloudSave.LastSaveTimestamp, 0);
    // Play has gone on meanwhile, and the record has grown by a digit or two.
    EXPECT_NEAR(std::stod(calls[0].Arguments.at("bytes")),
                static_cast<double>(SaveSystem::GetSaveBytes().size()), 16);
}

// A tool's reminder names the tool to upgrade; with none to name, it is not sent at all.
TEST_F(AnalyticsTest, AReminderWithNothingToTellIsNeverDrawn) {
    const TemporaryFolder folder;
    const std::string assets = folder.Path() + "/assets";
    // The goods are changed in a copy, so the game's own assets stay as they are. Without the
    // recursive option the subfolders, and the tuning among them, would not be copied.
    std::filesystem::copy(Assets::DefaultFolder(), assets,
                          std::filesystem::copy_options::recursive);
    nlohmann::json goods = nlohmann::json::parse(std::ifstream(assets + "/tuning/goods.json"));
    // A reference into the document, so that what is erased from the list is gone from the text
    // written below.
    nlohmann::json& list = goods["Goods"];
    // The one open hoover in the record is at index 5. With the models from 5 upwards gone from
    // the catalogue, there is no hoover left for its reminder to name.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const nlohmann::json& good) {
                                  return good["Category"] == "Hoovers" &&
                                         good["Good"]["ModelNumber"] >= 5;
                              }),
               list.end());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before the start reads it.
    std::ofstream(assets + "/tuning/goods.json") << goods.dump();
    _options.App.Engine.AssetsFolder = assets;
    const std::string hoovers = R"("Hoovers": {"IsOpen": [false, false, false, false, false, true],
                                               "Levels": [0, 0, 0, 0, 0, 1]})";
    // The digs give the draw a kind that does hold, so leaving out the hoover's reminder does not
    // leave the days without one.
    Start(R"("Analytics": {"DigCount": 40}, "Shop": {)" + hoovers + "}");
    CallsOf("Notifications");
    _game->SetFocus(false);
    EXPECT_THAT(Names(CallsOf("Notifications"), "data"),
                testing::Each(testing::Eq("Schedule Digs")));
}

// A legendary find earns its achievement; one that sells itself for gems counts them as earned.
TEST_F(AnalyticsTest, AFindIsCountedAndALegendaryOneEarnsItsAchievement) {
    _options.App.Outside.HasGameServicesAccount = true;
    Start(R"("Analytics": {"CollectedCount": 4})");
    _game->Wait(5);
    const int gems = Record().Analytics.HardCurrencyEarned;
    for (const char* key : {"golden_crown", "gem_cluster"}) {
        _game->Drop(key, {0, 0.5f, 3});
        // The dropped find is the last in the list, and it is collected before another tick can
        // add to it.
        CollectablesGenerator::Instance()->Collectables().back()->Collect();
        _game->Wait(1);
    }
    // The count goes from 4 to 6, and on the way it earns the beginner's achievement besides the
    // legendary one.
    EXPECT_EQ(Record().Analytics.CollectedCount, 6);
    EXPECT_EQ(Record().Analytics.HardCurrencyEarned, gems + 2);
    EXPECT_THAT(Record().Analytics.Achievements,
                testing::UnorderedElementsAre(AchievementNames::Legendary,
                                              AchievementNames::BeginnerCollector));
}

TEST_F(AnalyticsTest, TheBoughtToolsReminderNamesTheToolInItsTitle) {
    Start(
        R"("Shop": {"Drills": {"IsOpen": [false, false, false, false, true], "ChoosenModel": 4}})");
    CallsOf("Notifications");
    _game->SetFocus(false);
    const auto scheduled = CallsOf("Notifications");
    const auto reminder = std::find_if(scheduled.begin(), scheduled.end(), [](const auto& call) {
        return call.Arguments.at("data") == "UseIAPTool";
    });
    ASSERT_NE(reminder, scheduled.end());
    // The expected name is read from the catalogue, so the test holds when the drill is renamed.
    const auto& goods = Assets::Settings<ShopCatalogue>().Goods;
    const GoodData& drill = *std::find_if(goods.begin(), goods.end(), [](const GoodData& good) {
        return good.Category == ShopCategories::Drills &&
               good.Good.ModelNumber == GlobalConstants::IAPModelNumber;
    });
    EXPECT_EQ(reminder->Arguments.at("title"),
              Localize("Notification_UseIAPTool_Header") + " " + drill.GetName());
}
