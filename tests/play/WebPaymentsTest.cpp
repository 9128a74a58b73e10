/*
 * Buys through web payments from a server on this machine and checks the requests sent, what is
 * granted and what outlives a restart. The fixture's SetUp points the game at that server, so it
 * has to come before Start; tests may change the server's answers while the game runs. A payment
 * goes from Buy to a create request, then a confirmation page and repeated questions about its
 * status, until it is granted or forgotten. Answers travel in real time, so WaitFor ticks the game
 * until a condition holds.
 */
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/storage/StoredSettings.h"
#include "game/common/GlobalConstants.h"
#include "game/services/connectivity/InternetConnectionSystem.h"
#include "game/services/purchases/IAP.h"
#include "support/LoopbackServer.h"
#include "support/PlayTest.h"

namespace {

// The balances every total below is worked out from: 5000 money and 50 hard currency, with the
// tutorial out of the way. ShopMoney2 adds 5000 and so makes 10000.
constexpr const char* Wealthy =
    R"("Tutorial": {"CurrentState": 14, "IsCompleted": true},
       "Resources": {"Resources": {"0": 5000, "1": 50}})";
constexpr const char* Created =
    R"({"id": "pay-1", "status": "pending",
        "confirmation": {"type": "redirect", "confirmation_url": "https://pay.test/confirm"}})";

// The payment service and the country lookup, on this machine, as the test tells them to answer.
class Services : public LoopbackServer {
public:
    // By default a payment is created, its status is already succeeded, and the lookup agrees with
    // the region. A test that sets nothing thus sees a purchase go through.
    Services()
        : LoopbackServer({{"POST", "/v3/payments", {200, Created}},
                          {"GET", StatusRoute, {200, R"({"id": "pay-1", "status": "succeeded"})"}},
                          {"GET", "/json/", {200, R"({"country_code": "RU"})"}}}) {}

    void OnCreate(int code, std::string body) { Set("/v3/payments", code, std::move(body)); }
    void OnStatus(int code, std::string body) { Set(StatusRoute, code, std::move(body)); }
    void OnCountry(int code, std::string body) { Set("/json/", code, std::move(body)); }

private:
    // A pattern, so that one answer serves whatever id is asked about. Being static, it can
    // already be used while the base class is constructed.
    static constexpr const char* StatusRoute = R"(/v3/payments/.*)";
};

class WebPaymentsTest : public PlayTest {
protected:
    void SetUp() override {
        // The region decides that web payments are on, as long as the lookup does not name another
        // country.
        _options.App.Locale.Region = "RU";
        _options.App.Outside.Addresses["payments"] = _services.Address();
        _options.App.Outside.Addresses["country"] = _services.Address();
        _options.App.Outside.Credentials["payments"] = "shop-7:s3cret";
    }

    void Buy(StoreProductNames product = StoreProductNames::ShopMoney2) {
        // Without this a purchase could take another route, and a test that expects no request
        // would pass for the wrong reason.
        ASSERT_TRUE(IAP::Instance()->Yookassa());
        // The count runs over the whole test and is not set back by a restart.
        IAP::Instance()->MakePurchase(product, 3, [this] { ++_callerHeard; });
    }

    // Ticks while the answers travel; real time passes too, as it would between frames.
    bool WaitFor(const std::function<bool()>& isDone) {
        // With a sleep of at least a millisecond each, the ticks give the answers three real
        // seconds or more. The check after the loop catches a condition met by the last tick.
        for (int tick = 0; tick < 3000; ++tick) {
            if (isDone()) {
                return true;
            }
            _game->Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return isDone();
    }

    static int Money() { return Record().Resources.Money(); }
    static bool IsOpen() { return !Record().IAP.OpenPayments.empty(); }

    std::vector<std::string> LinksOpened() {
        std::vector<std::string> links;
        for (const auto& call : _game->TakeJournal().Calls) {
            if (call.Name == "OpenLink") {
                links.push_back(call.Arguments.at("address"));
            }
        }
        return links;
    }

    Services _services;
    int _callerHeard = 0;
};

}  // namespace

TEST_F(WebPaymentsTest, APaymentIsMadeAskedAfterAndGrantedOnceWithTheRequestsAsSent) {
    Start(Wealthy);
    Buy();
    ASSERT_TRUE(WaitFor([] { return Money() == 10000; }));
    EXPECT_EQ(_callerHeard, 1);
    EXPECT_FALSE(IsOpen());
    // A granted payment must leave nothing in the settings that a later start could ask after.
    EXPECT_FALSE(StoredSettings::Has(GlobalGamePrefs::WebPaymentId));
    EXPECT_FALSE(StoredSettings::Has(GlobalGamePrefs::WebPaymentProduct));
    EXPECT_THAT(LinksOpened(), testing::ElementsAre("https://pay.test/confirm"));

    const std::vector<Services::Seen> seen = _services.Requests();
    const auto create = std::find_if(seen.begin(), seen.end(),
                                     [](const auto& request) { return request.Method == "POST"; });
    ASSERT_NE(create, seen.end());
    EXPECT_EQ(create->Target, "/v3/payments");
    // "shop-7:s3cret" in Base64.
    EXPECT_EQ(create->Headers.find("Authorization")->second, "Basic c2hvcC03OnMzY3JldA==");
    // Only the request that creates a payment carries this key; the status request is checked
    // below to have none.
    EXPECT_THAT(create->Headers.find("Idempotence-Key")->second,
                testing::MatchesRegex("[A-Za-z0-9]{16}"));
    EXPECT_EQ(create->Headers.find("Content-Type")->second, "application/json");
    // The ordered kind of JSON keeps the members as they were sent. The plain kind would sort
    // them, and the check could not tell in which order they came.
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(create->Body);
    std::vector<std::string> members;
    for (const auto& [member, value] : body.items()) {
        members.push_back(member);
    }
    EXPECT_THAT(members, testing::ElementsAre("amount", "capture", "confirmation", "description",
                                              "receipt"));
    EXPECT_EQ(body["amount"]["value"], "297.00");
    EXPECT_EQ(body["capture"], true);
    EXPECT_EQ(body["confirmation"]["return_url"], "ravozovovev://return");
    EXPECT_EQ(body["receipt"]["items"][0]["vat_code"], 4);
    EXPECT_EQ(body["receipt"]["items"][0]["quantity"], "1.000");

    // The country lookup is a GET as well, so it is left out to find the first question about the
    // payment.
    const auto status = std::find_if(seen.begin(), seen.end(), [](const auto& request) {
        return request.Method == "GET" && request.Target != "/json/";
    });
    ASSERT_NE(status, seen.end());
    EXPECT_EQ(status->Target, "/v3/payments/pay-1");
    EXPECT_EQ(status->Headers.find("Authorization")->second, "Basic c2hvcC03OnMzY3JldA==");
    EXPECT_EQ(status->Headers.count("Idempotence-Key"), 0);

    Restart();
    // Leaves time for a second grant to show, which would take the balance past 10000.
    _game->Wait(7);
    EXPECT_EQ(Money(), 10000);
}

// Closed after the payment was made and before, or after, it was granted: the next start asks
// after it and grants it exactly once.
TEST_F(WebPaymentsTest, APaymentLeftOpenByAPowerCutIsGrantedOnceAtTheNextStart) {
    for (const bool isGrantSaved : {false, true}) {
        SCOPED_TRACE(isGrantSaved);
        // This status keeps the payment open, so that the game can be cut off before it is
        // granted.
        _services.OnStatus(200, R"({"id": "pay-1", "status": "waiting_for_capture"})");
        Start(Wealthy);
        Buy();
        ASSERT_TRUE(WaitFor([] { return IsOpen(); }));
        if (isGrantSaved) {
            // As the save of the grant leaves it, before the payment is forgotten.
            Record().Resources.AddCurrency(5000, ResourceTypes::Money);
            // The grant is written by hand as money plus a transaction, while the payment is still
            // listed as open. The next start must know it by that transaction and only forget it,
            // so both passes end at 5000 + 5000.
            Record().IAP.Transactions.push_back("web:pay-1");
            SaveSystem::Save(false);
        }
        // With no fields given, the game goes on from what is on disk, open payment included.
        Start();
        _services.OnStatus(200, R"({"id": "pay-1", "status": "succeeded"})");
        ASSERT_TRUE(WaitFor([] { return !IsOpen(); }));
        EXPECT_EQ(Money(), 10000);
        EXPECT_EQ(Stored().Resources.Money(), 10000);
        // The callback belonged to the run that was cut off, so the grant at the next start does
        // not reach it.
        EXPECT_EQ(_callerHeard, 0);
        Restart();
        _game->Wait(7);
        EXPECT_EQ(Money(), 10000);
    }
}

TEST_F(WebPaymentsTest, TwoOpenPaymentsEachGiveTheirOwnProduct) {
    _services.OnStatus(200, R"({"status": "waiting_for_capture"})");
    Start(Wealthy);
    Buy(StoreProductNames::ShopMoney1);
    ASSERT_TRUE(WaitFor([] { return IsOpen(); }));
    // An empty confirmation still opens the payment; a reply with no confirmation at all is
    // refused, as the next test shows.
    _services.OnCreate(200, R"({"id": "pay-2", "confirmation": {}})");
    Buy(StoreProductNames::HardCurrency1);
    ASSERT_TRUE(WaitFor([] { return Record().IAP.OpenPayments.size() == 2; }));
    // The settings hold one payment, the latest, while the list in the record holds both. The
    // grants below therefore have to come from the list.
    EXPECT_EQ(StoredSettings::GetString(GlobalGamePrefs::WebPaymentId), "pay-2");
    _services.OnStatus(200, R"({"status": "succeeded"})");
    ASSERT_TRUE(WaitFor([] { return !IsOpen(); }));
    // ShopMoney1 adds 1000 to 5000 and HardCurrency1 adds 20 to 50. A product mixed up between the
    // two payments would spoil both sums.
    EXPECT_EQ(Money(), 6000);
    EXPECT_EQ(Record().Resources.HardCurrency(), 70);
    EXPECT_EQ(_callerHeard, 2);
}

TEST_F(WebPaymentsTest, ABadAnswerToTheNewPaymentGrantsNothingAndOpensNothing) {
    // Apart from its size this reply is acceptable, so only its length can be the reason to refuse
    // it.
    const std::string huge =
        R"({"id": "pay-1", "confirmation": {}, "pad": ")" + std::string(200000, 'x') + R"("})";
    // Each case has one thing wrong. The error, for instance, carries the body of a good reply, so
    // the code alone must turn it down.
    const struct {
        const char* Case;
        int Code;
        std::string Body;
    } cases[] = {
        {"malformed", 200, R"({"id": "pay-1", "confirm)"},
        {"an error", 500, Created},
        {"huge", 200, huge},
        {"not an object", 200, R"(["pay-1"])"},
        {"no confirmation", 200, R"({"id": "pay-1"})"},
        {"an id of the wrong kind", 200, R"({"id": 7, "confirmation": {}})"},
        {"an id too long", 200,
         R"({"id": ")" + std::string(500, 'a') + R"(", "confirmation": {}})"},
    };
    Start(Wealthy);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Case);
        _services.OnCreate(test.Code, test.Body);
        const int asked = _services.Count("POST");
        Buy();
        ASSERT_TRUE(WaitFor([&] { return _services.Count("POST") > asked; }));
        // The count rises when the request arrives, before the reply has been dealt with, so some
        // time is given for a wrong grant or link to appear.
        _game->Wait(3);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Money(), 5000);
        EXPECT_THAT(LinksOpened(), testing::IsEmpty());
    }
}

TEST_F(WebPaymentsTest, ABadAnswerAboutAnOpenPaymentIsAskedAgainAndGrantsNothing) {
    const struct {
        const char* Case;
        int Code;
        std::string Body;
    } cases[] = {
        {"malformed", 200, R"({"status": "succ)"},
        {"an error", 503, R"({"status": "succeeded"})"},
        {"not found", 404, ""},
        {"huge", 200, R"({"status": "succeeded", "pad": ")" + std::string(200000, 'x') + R"("})"},
        {"a status of the wrong kind", 200, R"({"status": true})"},
    };
    Start(Wealthy);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Case);
        _services.OnStatus(test.Code, test.Body);
        Buy();
        ASSERT_TRUE(WaitFor([] { return IsOpen(); }));
        const int asked = _services.Count("GET");
        // Waits for two more requests and not one, so that the game has had the bad answer and
        // still come back to ask.
        ASSERT_TRUE(WaitFor([&] { return _services.Count("GET") > asked + 1; }));
        EXPECT_TRUE(IsOpen());
        EXPECT_EQ(Money(), 5000);
        // Cancelled at the service, it is forgotten.
        _services.OnStatus(200, R"({"status": "canceled"})");
        ASSERT_TRUE(WaitFor([] { return !IsOpen(); }));
        EXPECT_EQ(Money(), 5000);
    }
    // Neither a bad answer nor a cancelled payment may tell the caller that the purchase was made.
    EXPECT_EQ(_callerHeard, 0);
}

TEST_F(WebPaymentsTest, ASlowServiceNeverHoldsUpAFrame) {
    Start(Wealthy);
    // The server keeps its answers back until Release, so the money can come only after that.
    _services.Hold();
    Buy();
    ASSERT_TRUE(WaitFor([&] { return _services.Count("POST") == 1; }));
    // Were a frame waiting for the answer, these ticks would not come before the service's own
    // limit, and the answer would go out without the test's word.
    _game->Wait(2);
    _services.Release();
    ASSERT_TRUE(WaitFor([] { return Money() == 10000; }));
}

TEST_F(WebPaymentsTest, TheIdIsEncodedInThePathAndOnlyASecurePageIsOpened) {
    // Sent as it stands, this id would change the path and start a query. The payment itself is
    // good, so it is granted even though its page, which is not https, stays closed.
    _services.OnCreate(200, R"({"id": "a/../b?c d", "status": "pending",
        "confirmation": {"confirmation_url": "http://pay.test/confirm"}})");
    Start(Wealthy);
    Buy();
    ASSERT_TRUE(WaitFor([] { return Money() == 10000; }));
    EXPECT_THAT(LinksOpened(), testing::IsEmpty());
    const std::vector<Services::Seen> seen = _services.Requests();
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const auto& request) {
        // Each slash has become %2F, the question mark %3F and the space %20, which keeps the
        // whole id in one part of the path.
        return request.Target == "/v3/payments/a%2F..%2Fb%3Fc%20d";
    }));
}

TEST_F(WebPaymentsTest, WithNoAddressOrNoCredentialNoRequestIsMade) {
    for (const char* missing : {"address", "credential"}) {
        SCOPED_TRACE(missing);
        // Run again on every pass, because the one before has cleared the addresses or the
        // credentials.
        SetUp();
        if (std::string_view(missing) == "address") {
            _options.App.Outside.Addresses.clear();
        } else {
            _options.App.Outside.Credentials.clear();
        }
        Start(Wealthy);
        const int asked = _services.Count("POST");
        Buy();
        _game->Wait(3);
        // Compared with the count taken before the purchase, so requests from an earlier pass do
        // not matter.
        EXPECT_EQ(_services.Count("POST"), asked);
        EXPECT_EQ(Money(), 5000);
    }
}

// The region says the country; a lookup that names another takes it back, and one that names
// none, fails or never comes leaves it.
TEST_F(WebPaymentsTest, TheCountryComesFromTheRegionAndALookupCanOnlyTakeItBack) {
    // In the second case the region says RU and the lookup DE, so the answer is no; in the third
    // the lookup says RU, but the region DE is not overruled. The fourth names DE too, yet under
    // an error code, so it is ignored and the region stands.
    const struct {
        const char* Region;
        int Code;
        const char* Reply;
        bool IsRussia;
    } cases[] = {
        {"RU", 200, R"({"country_code": "RU"})", true},
        {"RU", 200, R"({"country_code": "DE"})", false},
        {"DE", 200, R"({"country_code": "RU"})", false},
        {"RU", 500, R"({"country_code": "DE"})", true},
        {"RU", 200, R"({"country_code": ""})", true},
        {"RU", 200, R"({"country": "DE"})", true},
        {"RU", 200, R"({"country_code": "D)", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.Region) + " " + test.Reply);
        _options.App.Locale.Region = test.Region;
        _services.OnCountry(test.Code, test.Reply);
        // Counted before Start, since the lookup goes out without the test asking for it.
        const int asked = _services.Count("GET");
        Start(Wealthy);
        EXPECT_TRUE(StoredSettings::Has(GlobalGamePrefs::FirstLaunchCountry));
        ASSERT_TRUE(WaitFor([&] { return _services.Count("GET") > asked; }));
        // The reply is on its way back by now; a few more frames take it in.
        for (int tick = 0; tick < 100; ++tick) {
            _game->Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(InternetConnectionSystem::Instance()->IsRussia(), test.IsRussia);
        // Web payments follow the country in every case, so a lookup that takes the country back
        // turns them off as well.
        EXPECT_EQ(IAP::Instance()->Yookassa(), test.IsRussia);
    }
}
