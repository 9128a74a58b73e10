#include <nlohmann/json.hpp>

#include "engine/core/Lifecycle.h"
#include "engine/storage/StoredSettings.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopHttp.h"
#include "publisher/analytics/AnalyticsService.h"
#include "publisher/analytics/AppAnalyticsProvider.h"
#include "publisher/analytics/AttributionAnalyticsProvider.h"
#include "publisher/analytics/ConversionValues.h"
#include "publisher/analytics/RevenueAnalyticsControllers.h"
#include "publisher/master/Analytics.h"
#include "publisher/master/SerializableDictionary.h"
#include "publisher/master/UsdCurrency.h"
#include "support/EngineTest.h"

namespace {

using publisher::AnalyticsProviderType;
using Calls = std::vector<std::string>;

// The hub with its providers over the desktop's analytics stand-ins, with no game and no ads.
class AnalyticsHubTest : public EngineTest {
protected:
    // After this the hub exists, but the event analytics and the attribution still hold events
    // back. The settings are passed by address, so tests switch providers off before calling it.
    void StartHub() {
        _hub = publisher::AnalyticsService::Build(World::Get().Persistent(), &_settings);
        _hub->Owner().Wake();
        Tick();
    }

    // Until the event analytics' check has passed.
    void Settle() {
        for (int tick = 0; tick < 120; ++tick) {
            // Answers are delivered before the tick, so whatever an answer sets going can run in
            // that tick and the ones after it.
            _around.Answers.Deliver();
            Tick();
        }
    }

    publisher::AttributionAnalyticsProvider& Attribution() {
        // Needs StartHub first. The cast is unchecked and relies on the provider kept under this
        // type being the attribution one, which is there even when the settings switch it off.
        return static_cast<publisher::AttributionAnalyticsProvider&>(
            *_hub->TryGetProvider(AnalyticsProviderType::Attribution));
    }

    // "Service.Call name" of every report since the last time.
    Calls Reports() {
        Calls reports;
        // Empties the whole record, including calls that the filter below leaves out. A test that
        // needs those, or the arguments of a report, takes the calls itself.
        for (const auto& call : _around.Calls.Take()) {
            const auto name = call.Arguments.find("name");
            if (call.Name == "LogEvent" || call.Name == "SendEvent" || call.Name == "ReportEvent") {
                reports.push_back(call.Service + "." + call.Name + " " +
                                  (name == call.Arguments.end() ? "" : name->second));
            }
        }
        return reports;
    }

    platform::Surroundings _around;
    platform::DesktopAppAnalytics _appAnalytics{_around};
    platform::DesktopEventAnalytics _eventAnalytics{_around};
    platform::DesktopAttribution _attribution{_around};
    platform::DesktopSocialEvents _social{_around};
    platform::DesktopHttp _http{_around};
    publisher::PelorinSettings _settings;
    Ref<publisher::AnalyticsService> _hub;
};

}  // namespace

TEST_F(AnalyticsHubTest, ASendReachesEveryProviderOfItsMaskInOrderAndSaysWhetherAnyTookIt) {
    // All three services used below are made ready before the first send, since an event that has
    // to wait is answered with false.
    _appAnalytics.Activate({});
    StartHub();
    Settle();
    Attribution().Connect();
    _around.Calls.Take();

    EXPECT_TRUE(_hub->SendEvent(
        AnalyticsProviderType::EventAnalytics | AnalyticsProviderType::Attribution, "dig"));
    EXPECT_THAT(Reports(),
                testing::ElementsAre("EventAnalytics.LogEvent dig", "Attribution.SendEvent dig"));
    // With no provider in the mask, or only the social one, nobody takes the event, and it is not
    // passed on to another provider instead.
    EXPECT_FALSE(_hub->SendEvent(AnalyticsProviderType::None, "nothing"));
    EXPECT_FALSE(_hub->SendEvent(AnalyticsProviderType::Social, "social"));
    EXPECT_THAT(Reports(), testing::IsEmpty());

    // An empty second part adds no separator: "level" and "" give "level", while "level" and "3"
    // give "level_3".
    EXPECT_TRUE(_hub->SendEventConcat(AnalyticsProviderType::AppAnalytics, "level", ""));
    EXPECT_TRUE(_hub->SendEventConcat(AnalyticsProviderType::AppAnalytics, "level", "3"));
    EXPECT_THAT(Reports(), testing::ElementsAre("AppAnalytics.ReportEvent level",
                                                "AppAnalytics.ReportEvent level_3"));

    // The attribution service takes no map of values; the event analytics still does.
    EXPECT_TRUE(
        _hub->SendEvent(AnalyticsProviderType::EventAnalytics | AnalyticsProviderType::Attribution,
                        "shop", publisher::EventValues{{"Buy", "Shovels_1"}}));
    EXPECT_THAT(Reports(), testing::ElementsAre("EventAnalytics.LogEvent shop"));
}

// The check's answer comes on the main thread, and what waited for it goes out there, in order
// and in the forms it was sent in.
TEST_F(AnalyticsHubTest, EventsSentBeforeTheServicesAreReadyWaitAndGoOutOnceInOrder) {
    StartHub();
    const AnalyticsProviderType both =
        AnalyticsProviderType::EventAnalytics | AnalyticsProviderType::Attribution;
    // False means that the event did not go out now. It is kept, as the reports after Settle show.
    EXPECT_FALSE(_hub->SendEvent(both, "first"));
    EXPECT_FALSE(_hub->SendEvent(both, "second", std::string("value")));
    EXPECT_FALSE(_hub->SendEvent(AnalyticsProviderType::EventAnalytics, "third",
                                 publisher::EventValues{{"key", "text"}}));
    publisher::AdRevenueData revenue;
    revenue.AdRevenue = 0.002;
    EXPECT_FALSE(_hub->SendAdRevenue(both, "ad", revenue));
    EXPECT_FALSE(_hub->SendAdRevenue(both, "ad", revenue));
    EXPECT_THAT(Reports(), testing::IsEmpty());
    // The total grows when the revenue is sent, not when it goes out: two impressions of 0.002
    // make 0.004 while both services are still waiting.
    EXPECT_FLOAT_EQ(publisher::AttributionAnalyticsProvider::Total(
                        publisher::AttributionAnalyticsProvider::TOTAL_ADS_REVENUE),
                    0.004f);

    Settle();
    // The check has readied only the event analytics. The attribution still waits for Connect, so
    // none of its events are among these.
    EXPECT_THAT(Reports(), testing::ElementsAre("EventAnalytics.LogEvent first",
                                                "EventAnalytics.LogEvent second",
                                                "EventAnalytics.LogEvent third"));
    Attribution().Connect();
    // The raw calls are read here because Reports drops the values, and "second" has to keep the
    // value it was sent with. "third" is absent because its mask named only the event analytics.
    const auto calls = _around.Calls.Take();
    std::vector<std::string> sent;
    for (const auto& call : calls) {
        if (call.Name == "SendEvent") {
            const auto value = call.Arguments.find("value");
            sent.push_back(call.Arguments.at("name") +
                           (value == call.Arguments.end() ? "" : " " + value->second));
        }
    }
    EXPECT_THAT(sent, testing::ElementsAre("first", "second value"));
    // Connecting again must find nothing left to send, or events would be reported twice.
    Attribution().Connect();
    EXPECT_THAT(Reports(), testing::IsEmpty());
}

TEST_F(AnalyticsHubTest, ADisabledProviderKeepsNothingBackAndNeverSends) {
    _settings.isEventAnalyticsActive = false;
    _settings.isAttributionActive = false;
    StartHub();
    const AnalyticsProviderType both =
        AnalyticsProviderType::EventAnalytics | AnalyticsProviderType::Attribution;
    // A provider that is switched off would never send what it kept, so each of these events must
    // be dropped at once.
    for (int event = 0; event < 1000; ++event) {
        EXPECT_FALSE(_hub->SendEvent(both, "event"));
    }
    // Both services are given their chance to become ready, so an event that had been kept would
    // show up in the reports.
    Settle();
    Attribution().Connect();
    EXPECT_THAT(Reports(), testing::IsEmpty());
    for (const AnalyticsProviderType type :
         {AnalyticsProviderType::EventAnalytics, AnalyticsProviderType::Attribution}) {
        EXPECT_EQ(_hub->TryGetProvider(type)->WaitingCount(), 0u);
    }
}

TEST_F(AnalyticsHubTest, AnEnabledProviderHoldsBackOnlyTheLatestEvents) {
    StartHub();
    // Sends twice as many events as may wait, with the attribution never connected. The count must
    // stop at the limit instead of growing with each send.
    for (size_t event = 0; event < 2 * publisher::AnalyticsProvider::MostWaitingMessages; ++event) {
        _hub->SendEvent(AnalyticsProviderType::Attribution, std::to_string(event));
    }
    EXPECT_EQ(Attribution().WaitingCount(), publisher::AnalyticsProvider::MostWaitingMessages);
}

// A receipt of any shape reports the purchase, with the fields that it has.
TEST_F(AnalyticsHubTest, APurchaseIsReportedInDollarsWhateverShapeItsReceiptHas) {
    StartHub();
    Settle();
    Attribution().Connect();
    // At 99 rubles to the dollar, the price of 99 RUB used below comes out as a unit price of 1.
    ASSERT_TRUE(publisher::UsdCurrency::ParseRate(R"({"usd": {"usd": 1, "rub": 99}})"));
    // The payload is JSON held as a string inside the receipt, so it is parsed separately from the
    // receipt around it. Its "json" field is text once more and is reported as it stands, without
    // being parsed.
    const std::string fullPayload = R"({"json": "{\"orderId\": 7}", "signature": "signed"})";
    const struct {
        const char* Case;
        std::string Receipt;
        const char* Data;
        const char* Signature;
    } cases[] = {
        {"whole", nlohmann::json{{"Store", "S"}, {"Payload", fullPayload}}.dump(),
         R"({"orderId": 7})", "signed"},
        {"not JSON", "{\"Payload\": ", "", ""},
        {"not an object", "[1, 2]", "", ""},
        {"a payload of another kind", R"({"Payload": 7})", "", ""},
        {"a payload that is not JSON", R"({"Payload": "{\"json"})", "", ""},
        {"a payload without the signature", R"({"Payload": "{\"json\": \"x\"}"})", "x", ""},
        {"empty", "", "", ""},
    };
    // A receipt that cannot be read leaves the data and the signature empty, but the sale itself
    // is still reported. A payload with only one of the two fields passes that one on.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Case);
        _around.Calls.Take();
        publisher::Analytics::SendIapRevenue(
            {"money_1", platform::ProductKind::Consumable, 99, "RUB", test.Receipt, "t-1"});
        const auto calls = _around.Calls.Take();
        // The sale is looked up by its name, so other calls recorded along with it do not disturb
        // the test.
        const auto purchase = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
            return call.Name == "RecordPurchase";
        });
        // Stops the test here, because the checks below read through the iterator.
        ASSERT_NE(purchase, calls.end());
        EXPECT_EQ(purchase->Arguments.at("productId"), "money_1");
        EXPECT_EQ(purchase->Arguments.at("currency"), "USD");
        EXPECT_EQ(purchase->Arguments.at("unitPrice"), "1");
        EXPECT_EQ(purchase->Arguments.at("receipt"), test.Data);
        EXPECT_EQ(purchase->Arguments.at("signature"), test.Signature);
    }
    // The seven receipts above were each worth one dollar, so even the unreadable ones count
    // towards the total.
    EXPECT_FLOAT_EQ(publisher::AttributionAnalyticsProvider::Total(
                        publisher::AttributionAnalyticsProvider::TOTAL_IAP_REVENUE),
                    7.0f);
    // 198 rubles at 99 to the dollar make 2, and they go to the subscriptions' own total. The
    // currency code is in small letters here and must find the same rate.
    publisher::Analytics::SendIapRevenue(
        {"vip", platform::ProductKind::Subscription, 198, "rub", "", "t-2"});
    EXPECT_FLOAT_EQ(publisher::AttributionAnalyticsProvider::Total(
                        publisher::AttributionAnalyticsProvider::TOTAL_SUB_REVENUE),
                    2.0f);
}

TEST(ExchangeRatesTest, ADocumentIsReadAsJsonAndOnlyPositiveRatesAreKept) {
    // RubWorth is what one ruble is worth in dollars, the inverse of the rate in the document: 100
    // gives 0.01, 80 gives 0.0125, and 1e-2 gives 100. Rows that are not read expect 0.
    const struct {
        const char* Case;
        const char* Document;
        bool IsRead;
        float RubWorth;
    } cases[] = {
        {"one entry a line",
         "{\n  \"date\": \"2026-12-29\",\n  \"usd\": {\n    \"rub\": 100\n  }\n}", true, 0.01f},
        {"all on one line", R"({"date": "2026-12-29", "usd": {"rub": 80}})", true, 0.0125f},
        {"a negative exponent", R"({"usd": {"rub": 1e-2}})", true, 100},
        {"a positive exponent", R"({"usd": {"rub": 1E+2}})", true, 0.01f},
        {"bad rates skipped", R"({"usd": {"aaa": 0, "bbb": -3, "ccc": "x", "rub": 50}})", true,
         0.02f},
        {"no usable rate", R"({"usd": {"aaa": 0, "bbb": null}})", false, 0},
        {"no table", R"({"date": "2026-12-29"})", false, 0},
        {"a table of another kind", R"({"usd": [1, 2]})", false, 0},
        {"cut off", R"({"usd": {"rub": 8)", false, 0},
        {"not JSON", "<html>down</html>", false, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Case);
        // The rates are shared by all callers, so without this a document that fails to load could
        // seem to work through the rate of the row before.
        publisher::UsdCurrency::Clear();
        EXPECT_EQ(publisher::UsdCurrency::ParseRate(test.Document), test.IsRead);
        EXPECT_FLOAT_EQ(publisher::UsdCurrency::GetFrom(1, "RUB"), test.RubWorth);
        // The date stands beside the table of rates, not in it, and must not be taken for a
        // currency.
        EXPECT_EQ(publisher::UsdCurrency::GetFrom(1, "date"), 0);
    }
    publisher::UsdCurrency::Clear();
    // With no rate known the result is 0, not the amount left unconverted.
    EXPECT_EQ(publisher::UsdCurrency::GetFrom(99, "RUB"), 0);
}

TEST(ConversionValuesTest, RevenueIsLookedUpInTheFirstRowThatReachesIt) {
    using Data = publisher::AttributionConversionValueData;
    EXPECT_EQ(Data::AdImpression().size(), 48u);
    // The smallest revenue gives the lowest value, and a higher one is never given a lower value
    // in these checks: 0.31 gives 31, 0.5 gives 40 and 0.9 gives 50.
    EXPECT_EQ(Data::GetAdImpressionByCurrencyValue(0.005f), 1);
    EXPECT_EQ(Data::GetAdImpressionByCurrencyValue(0.31f), 31);
    EXPECT_EQ(Data::GetAdImpressionByCurrencyValue(0.5f), 40);
    EXPECT_EQ(Data::GetAdImpressionByCurrencyValue(0.9f), 50);
    EXPECT_EQ(Data::GetIapRevenueByPrice(2.5f), 52);
    EXPECT_EQ(Data::GetSubscription(100), 63);
    // These amounts lie on either side of the borders: "low" ends somewhere between 0.2 and 0.3,
    // and "high" begins above 0.3 and no later than 0.51.
    EXPECT_EQ(publisher::ConversionValues::GetCoarseValue(0.2f), "low");
    EXPECT_EQ(publisher::ConversionValues::GetCoarseValue(0.3f), "medium");
    EXPECT_EQ(publisher::ConversionValues::GetCoarseValue(0.51f), "high");
}

TEST(SerializableDictionaryTest, TheListIsWhatCountsAndALookUpFindsTheLastOfAKey) {
    using Dictionary = publisher::SerializableDictionary<int, std::string>;
    Dictionary dictionary;
    dictionary.Add(1, "one");
    // Adding a key that is already there is ignored: the first value stays and the count does not
    // grow.
    dictionary.Add(1, "uno");
    EXPECT_EQ(dictionary[1], "one");
    EXPECT_EQ(dictionary.Count(), 1u);

    // A dictionary built from a list keeps repeated keys as entries of their own, unlike Add. A
    // look-up of 1 then gives "c", the last of them.
    Dictionary edited({{1, "a"}, {2, "b"}, {1, "c"}});
    EXPECT_EQ(edited.Count(), 3u);
    EXPECT_EQ(edited[1], "c");
    EXPECT_THAT(edited.Keys(), testing::ElementsAre(1, 2, 1));
    // Pairs the index of an entry with the index where its key first occurs. Entry 2 repeats the
    // key 1, which was first seen at 0, hence the pair 2 and 0.
    EXPECT_THAT(
        edited.GetKeysFirstIndexes(),
        testing::ElementsAre(testing::Pair(0, 0), testing::Pair(1, 1), testing::Pair(2, 0)));

    Dictionary three({{1, "a"}, {2, "b"}, {3, "c"}});
    // Removing the first entry moves the others down by one, so the look-ups of 2 and 3 below
    // check that the keys still lead to the right values.
    EXPECT_TRUE(three.Remove(1));
    EXPECT_FALSE(three.Remove(1));
    EXPECT_EQ(three[2], "b");
    EXPECT_EQ(three[3], "c");
    // Setting a known key replaces its value in place, while an unknown key is added at the end.
    three.Set(3, "d");
    three.Set(4, "e");
    EXPECT_THAT(three.Values(), testing::ElementsAre("b", "d", "e"));
    std::vector<Dictionary::Entry> copied(2);
    // Three entries do not fit into two places, so nothing is copied, not even the part that would
    // fit. The first key stays 0 where a copy would have made it 2.
    three.CopyTo(copied, 0);
    EXPECT_EQ(copied[0].Key, 0);
    copied.resize(4);
    // Starting at index 1, the three entries fill places 1 to 3, so the last value ends up at 3.
    three.CopyTo(copied, 1);
    EXPECT_EQ(copied[3].Value, "e");
}

TEST_F(AnalyticsHubTest, ThePaidImpressionsOfTheDeviceAreToldAtEachMarkOnce) {
    StartHub();
    Settle();
    // The controller is built by hand and fed directly, so the test needs no ads service.
    publisher::EventAnalyticsShowAdCounterController counter;
    counter.Initialize(*_hub);
    _around.Calls.Take();
    std::vector<std::string> marks;
    for (int impression = 1; impression <= 320; ++impression) {
        // Odd impressions are banners and even ones rewarded ads. The marks are reached only if
        // both types go into the same count.
        counter.OnAdShowComplete(impression % 2 ? publisher::AdType::Banner
                                                : publisher::AdType::Rewarded);
        for (const std::string& report : Reports()) {
            // The number of the impression is put in front, so the list shows both that a mark was
            // told exactly when it was reached and that it was not told again.
            marks.push_back(std::to_string(impression) + " " + report);
        }
    }
    EXPECT_THAT(marks, testing::ElementsAre("100 EventAnalytics.LogEvent show_ad_count_100",
                                            "120 EventAnalytics.LogEvent show_ad_count_120",
                                            "150 EventAnalytics.LogEvent show_ad_count_150",
                                            "200 EventAnalytics.LogEvent show_ad_count_200",
                                            "300 EventAnalytics.LogEvent show_ad_count_300"));
    // The count is kept in the stored settings, so it can go on from there at the next launch.
    EXPECT_EQ(StoredSettings::GetInt(publisher::EventAnalyticsShowAdCounterController::CounterKey),
              320);
}

TEST_F(AnalyticsHubTest, AnAdErrorIsToldOnlyWhileItsControllerIsOn) {
    _appAnalytics.Activate({});
    StartHub();
    publisher::AppAnalyticsAdErrorsController errors;
    errors.Initialize(*_hub);
    _around.Calls.Take();
    errors._isActive = false;
    errors.SendMessageAdError(publisher::AdType::Interstitial, "OnExitSell", "no fill");
    // Takes the raw calls rather than the reports, so a call of any name would fail the check.
    EXPECT_THAT(_around.Calls.Take(), testing::IsEmpty());
    errors._isActive = true;
    errors.SendMessageAdError(publisher::AdType::Interstitial, "OnExitSell", "no fill");
    const auto calls = _around.Calls.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Arguments.at("name"), "ad_error_messages");
    // The type of the ad is the key, and the placement and the message are joined into its value.
    EXPECT_EQ(calls[0].Arguments.at("parameters"), R"({"Interstitial":"OnExitSell: no fill"})");
}

TEST_F(AnalyticsHubTest, OnlyTheFirstLaunchOfTheDeviceCountsAsAFreshInstall) {
    // Each round stands for one launch. The first must find no trace of an earlier one, and what
    // it leaves behind makes the second and third count as updates.
    for (const char* isUpdate : {"false", "true", "true"}) {
        publisher::AppAnalyticsActivator::Activate(&_settings);
        const auto calls = _around.Calls.Take();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].Arguments.at("firstActivationAsUpdate"), isUpdate);
    }
}

TEST_F(AnalyticsHubTest, TheAppAnalyticsSessionFollowsTheAppOutAndInOnce) {
    _appAnalytics.Activate({});
    StartHub();
    _around.Calls.Take();
    // Focus may be reported twice in a row with the same value. Only a change may reach the
    // session, so these five reports make three calls.
    for (const bool hasFocus : {false, false, true, true, false}) {
        events::Application::OnFocusChanged.Raise(hasFocus);
    }
    std::vector<std::string> sessions;
    for (const auto& call : _around.Calls.Take()) {
        // Other services may react to the change of focus as well, so only the calls of this one
        // are compared.
        if (call.Service == "AppAnalytics") {
            sessions.push_back(call.Name);
        }
    }
    EXPECT_THAT(sessions, testing::ElementsAre("PauseSession", "ResumeSession", "PauseSession"));
}
