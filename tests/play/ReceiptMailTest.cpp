/*
 * Types and sends an address through the payment cover's mail entry and checks what the game is
 * told in answer. The rule for a valid address is tested by itself, without starting a game. The
 * other test drives the cover's widgets while the fixture gathers the announced addresses in
 * _given, in order and without clearing the list between two entries.
 */
#include "drive/Driver.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/events/Monetization.h"
#include "game/offers/PaymentBlockerUI.h"
#include "game/services/purchases/WebPayments.h"
#include "support/PlayTest.h"

namespace {

class ReceiptMailTest : public PlayTest {
protected:
    // Needs a started game: with no cover in the scene, at(0) throws.
    static PaymentBlockerUI& Cover() {
        std::vector<PaymentBlockerUI*> covers;
        World::Get().Scene().FindBelow(covers);
        return *covers.at(0);
    }

    std::vector<std::string> _given;
    // Declared after _given, so it is destroyed first and the list outlives the handler's
    // subscription.
    Subscription _heard = events::PaymentBlockerUI::OnGetMail.Subscribe(
        [this](const std::string& address) { _given.push_back(address); });
};

}  // namespace

TEST(ReceiptMailAddressTest, OnlyAWholeAddressOfAMailboxCounts) {
    const std::pair<const char*, bool> cases[] = {
        {"digger@trovenna.example", true},
        {"a.b+c_d-e@mail-box.co.uk", true},
        {"digger@trovenna", false},
        {"digger trovenna.example", false},
        {"@trovenna.example", false},
        {"digger@.example", false},
        {"digger@trovenna.example ", false},
        {"dig ger@trovenna.example", false},
        {"", false},
    };
    for (const auto& [text, isAddress] : cases) {
        EXPECT_EQ(PaymentBlockerUI::IsMailAddress(text), isAddress) << text;
    }
}

// The cover can ask for an address; only a real one can be sent, and refusing sends the default.
TEST_F(ReceiptMailTest, AnAddressIsTypedAndSentOrTheDefaultIsTaken) {
    Start("");
    Cover().OpenMailEntry();
    _game->Wait(0.5);
    EXPECT_EQ(TextOf("PaymentBlockerUI._mailMessageText"), Localize("Payment_EnterMailMessage"));
    EXPECT_THROW(_game->Tap("PaymentBlockerUI._enterButton"), DriveError) << "nothing typed yet";
    _game->Type("digger@trovenna");
    EXPECT_THROW(_game->Tap("PaymentBlockerUI._enterButton"), DriveError);
    _game->Type(".examplex");
    _game->Erase();
    ExpectTidyLayout();
    _game->Tap("PaymentBlockerUI._enterButton");
    EXPECT_EQ(_given, std::vector<std::string>{"digger@trovenna.example"});
    EXPECT_THROW(_game->Type("more"), DriveError) << "the keyboard goes with the entry";
    _game->Wait(3);
    EXPECT_FALSE(IsShown("PaymentBlockerUI._mailField"));

    Cover().OpenMailEntry();
    _game->Wait(0.5);
    _game->Tap("PaymentBlockerUI._refuseButton");
    // The address sent before is still in the list, so the default is looked for at its end.
    EXPECT_EQ(_given.back(), Assets::Settings<WebPaymentSettings>().ReceiptEmail);
}
