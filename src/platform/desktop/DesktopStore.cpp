/*
 * Sells products without taking money. Buy follows the store's condition or asks the player
 * through a sheet, Pay enters the purchase in a ledger, and Tell queues the answer. A paid
 * purchase stays unfinished until Finish takes it out, and Initialize hands out whatever is still
 * unfinished, including purchases from an earlier run. The ledger is read on construction, so
 * ownership is known before Initialize. The remote configuration at the end simply looks its
 * values up in the conditions.
 */
#include "platform/desktop/DesktopStore.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Localization.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"

namespace platform {

namespace {

// Above the 110 of a full-screen ad, so the sheet lies over it.
constexpr int SheetOrder = 120;
const Color Cream = Color::Hex(0xFFF6E3);
const Color Brown = Color::Hex(0x4A2C17);
const Color Orange = Color::Hex(0xFF9F1C);
const Color Red = Color::Hex(0xEF5350);

ui::PanelStyle KeyStyle(Color color) {
    return {.Face = Lerp(color, Colors::White, 0.2f),
            .FaceBottom = color,
            .Radius = 32,
            .Border = 6,
            .BorderColor = Brown,
            .Lip = 12,
            .Shadow = 10};
}

// Asks the player to confirm one purchase, as a phone's store sheet would.
class SandboxSheet final : public Component {
public:
    static void Open(const std::string& product, const std::string& price,
                     std::function<void(bool isBought)> onAnswer) {
        using namespace ui::Anchor;
        auto& canvas = World::Get().Persistent().Add<ui::Canvas>(SheetOrder);
        auto& dim =
            canvas.Put<ui::Panel>("", ui::Fill(-4), ui::PanelStyle{.Face = {0, 0, 0, 0.55f}});
        // Takes the taps beside the sheet, so the game below does not get them while the player
        // decides.
        dim.CatchesTouches = true;
        auto& sheet = canvas.Put<ui::Panel>(
            "", ui::At(Bottom, {0, 0}, {1000, 560}),
            ui::PanelStyle{
                .Face = Cream, .Radius = 44, .Border = 7, .BorderColor = Brown, .Shadow = 26});
        const TextStyle ink{.Tint = Brown};
        sheet.Put<ui::Text>("Store.title", ui::At(Top, {0, -40}, {900, 60}), ink.Sized(46),
                            Localize("Store_SandboxTitle"));
        sheet.Put<ui::Text>("Store.product", ui::At(Top, {0, -120}, {900, 56}), ink.Sized(38),
                            product);
        sheet.Put<ui::Text>("Store.price", ui::At(Top, {0, -190}, {900, 64}), ink.Sized(52), price);
        sheet.Put<ui::Text>("", ui::At(Top, {0, -270}, {900, 46}), ink.Sized(30),
                            Localize("Store_NoMoneyCharged"));
        auto& self = canvas.Attach<SandboxSheet>();
        self._onAnswer = std::move(onAnswer);
        self._cancel = Button(sheet, "Store.cancel", {-220, 60}, Red, Localize("Store_Cancel"));
        self._buy = Button(sheet, "Store.buy", {220, 60}, Orange, Localize("Store_Buy"));
        // OnEnable listens to both buttons, so they are in place before the canvas is woken.
        canvas.Wake();
    }

private:
    static ui::Button& Button(ui::Node& sheet, std::string name, Vec2 at, Color color,
                              std::string caption) {
        auto& button = sheet.Put<ui::Button>(
            std::move(name), ui::At(ui::Anchor::Bottom, at, {380, 120}), KeyStyle(color));
        button.Put<ui::Text>("", ui::Fill({22, 16}, {0, 5}),
                             TextStyle{.Size = 46, .Outline = Brown}, std::move(caption));
        return button;
    }

    void OnEnable() override {
        Listen(_buy->OnClick, [this] { Close(true); });
        Listen(_cancel->OnClick, [this] { Close(false); });
    }

    void Close(bool isBought) {
        // Only the first tap counts: the callback is emptied at once, so a tap on the other button
        // finds nothing to call. The local copy stays valid after the sheet is destroyed.
        if (auto answer = std::exchange(_onAnswer, nullptr)) {
            Owner().Destroy();
            answer(isBought);
        }
    }

    Ref<ui::Button> _buy;
    Ref<ui::Button> _cancel;
    std::function<void(bool)> _onAnswer;
};

}  // namespace

// Without a folder the path stays empty and the ledger is neither read nor written, so purchases
// last only as long as this object.
DesktopStore::DesktopStore(Surroundings& around, std::string folder)
    : _around(around), _ledgerPath(folder.empty() ? "" : folder + "/" + LedgerFile) {
    ReadLedger();
}

void DesktopStore::Initialize(std::vector<Product> products, std::function<void(bool)> onAnswer,
                              std::function<void(const Transaction&)> onUnfinished) {
    _around.Calls.Record({"Store", "Initialize", {{"products", std::to_string(products.size())}}});
    for (Product& product : products) {
        // The key is a copy of its own, since the product it comes from is moved into the map by
        // the next statement. If a name is given twice, the later product wins.
        std::string name = product.Name;
        _products[std::move(name)] = std::move(product);
    }
    _around.Answers.After(AnswerDelay, [this, onAnswer = std::move(onAnswer),
                                        onUnfinished = std::move(onUnfinished)] {
        // Set before the callback, so that IsInitialized can already be asked from within it.
        _isInitialized = _around.Outside.Store != StoreBehaviour::down;
        onAnswer(_isInitialized);
        if (!_isInitialized) {
            return;
        }
        // Goes over a copy, because the callback may buy something, which adds to _unfinished and
        // could otherwise be handed out here too. Ids are ordered as text, so sandbox-10 comes
        // before sandbox-2.
        for (const auto& [id, product] : std::map(_unfinished)) {
            _around.Calls.Record({"Store", "Unfinished", {{"product", product}, {"id", id}}});
            onUnfinished({id, product});
        }
    });
}

bool DesktopStore::IsInitialized() const {
    // Checked at each call, so a store that goes down after a good start counts as not initialized
    // until it is back.
    return _isInitialized && _around.Outside.Store != StoreBehaviour::down;
}

// A cent below the game's own idea of the price, as stores like to put it.
std::string DesktopStore::PriceText(const std::string& product) const {
    const auto known = _products.find(product);
    // An unknown product, or one priced below 1, is taken as 1. A reference price of 5 reads
    // $4.99, and one of 0.5 reads $0.99. ReceiptOf uses the same rule, and the two have to stay
    // alike for the receipt to match the price shown.
    const float price = known == _products.end() ? 1 : std::max(known->second.ReferencePrice, 1.0f);
    return fmt::format("${:.2f}", price - 0.01f);
}

// In dollars, as the sandbox sells, with a receipt shaped as a real store's.
Store::Receipt DesktopStore::ReceiptOf(const Transaction& paid) const {
    const auto known = _products.find(paid.Product);
    const float price = known == _products.end() ? 1 : std::max(known->second.ReferencePrice, 1.0f);
    // Each layer is dumped to text and placed in the next as a string, so a reader has to parse
    // the receipt, then its Payload, then the json inside that.
    const nlohmann::json order{{"orderId", paid.Id}, {"productId", paid.Product}};
    const nlohmann::json payload{{"json", order.dump()}, {"signature", "sandbox"}};
    const nlohmann::json receipt{
        {"Store", "Sandbox"}, {"TransactionID", paid.Id}, {"Payload", payload.dump()}};
    // A product that was never registered counts as a consumable. Rounding to cents removes the
    // float error left by the subtraction.
    return {known == _products.end() ? ProductKind::Consumable : known->second.Kind,
            std::round((price - 0.01) * 100) / 100, "USD", receipt.dump()};
}

void DesktopStore::Buy(const std::string& product, Answer onAnswer) {
    _around.Calls.Record({"Store", "Buy", {{"product", product}}});
    // Only buy, hold and a confirmed ask reach Pay and so the ledger. The others just queue an
    // answer.
    switch (_around.Outside.Store) {
        case StoreBehaviour::buy:
            Pay(product, onAnswer, true);
            break;
        case StoreBehaviour::cancel:
            Tell(PurchaseStatus::Cancelled, {"", product}, onAnswer);
            break;
        case StoreBehaviour::down:
            Tell(PurchaseStatus::Failed, {"", product}, onAnswer);
            break;
        case StoreBehaviour::hold:
            // Paid, but the answer is held back past the end of this run.
            Pay(product, onAnswer, false);
            break;
        case StoreBehaviour::ask:
            // The player may answer long after Buy has returned, so the lambda keeps its own
            // product name and callback instead of references to the caller's.
            SandboxSheet::Open(product, PriceText(product),
                               [this, product, onAnswer = std::move(onAnswer)](bool isBought) {
                                   if (isBought) {
                                       Pay(product, onAnswer, true);
                                   } else {
                                       Tell(PurchaseStatus::Cancelled, {"", product}, onAnswer);
                                   }
                               });
            break;
    }
}

// The payment is in the ledger before anyone hears of it, as a real store has it on its servers.
void DesktopStore::Pay(const std::string& product, const Answer& onAnswer, bool isAnswered) {
    // The counter is raised first and saved in the ledger, so ids go on across runs: after
    // sandbox-7 comes sandbox-8, even following a restart.
    const Transaction paid{fmt::format("sandbox-{}", ++_lastTransaction), product};
    _unfinished[paid.Id] = product;
    const auto known = _products.find(product);
    // Only a known non-consumable becomes owned, and at once, before the answer. With a held
    // purchase the product is therefore owned although the buyer has heard nothing yet.
    if (known != _products.end() && known->second.Kind == ProductKind::NonConsumable) {
        _owned.insert(product);
    }
    WriteLedger();
    if (isAnswered) {
        Tell(PurchaseStatus::Purchased, paid, onAnswer);
    }
}

void DesktopStore::Tell(PurchaseStatus status, const Transaction& transaction,
                        const Answer& onAnswer) {
    // The answer works on copies, since the caller's transaction is gone by then. The journal
    // entry is made on delivery, so it stands where the game heard of it and not where it asked.
    _around.Answers.After(AnswerDelay, [this, transaction, status, onAnswer] {
        _around.Calls.Record({"Store",
                              "Answer",
                              {{"product", transaction.Product},
                               {"status", std::string(NameOf(status))},
                               {"id", transaction.Id}}});
        onAnswer(status, transaction);
    });
}

// The store hears of it a moment later, as over a network.
void DesktopStore::Finish(const std::string& transactionId) {
    _around.Calls.Record({"Store", "Finish", {{"id", transactionId}}});
    // Until this runs the purchase is still unfinished. If the game quits in between, the next
    // Initialize hands it out again, so the game must cope with seeing the same id twice.
    _around.Answers.After(AnswerDelay / 4, [this, transactionId] {
        // An id that is unknown or already finished removes nothing, and the ledger is not
        // rewritten.
        if (_unfinished.erase(transactionId) > 0) {
            WriteLedger();
        }
    });
}

bool DesktopStore::IsOwned(const std::string& product) const {
    return _owned.contains(product);
}

void DesktopStore::ReadLedger() {
    const std::optional<std::string> text =
        _ledgerPath.empty() ? std::nullopt : ReadFile(_ledgerPath);
    // No path or no readable file leaves the store empty, as on a first run.
    if (!text) {
        return;
    }
    // A missing key or a wrong type throws, and the store carries on after a warning. Values are
    // taken in order, so if Owned is malformed, the counter and the unfinished purchases have
    // already been read and stay.
    try {
        const nlohmann::json ledger = nlohmann::json::parse(*text);
        _lastTransaction = ledger.at("LastTransaction").get<int>();
        _unfinished = ledger.at("Unfinished").get<std::map<std::string, std::string>>();
        for (const std::string& product : ledger.at("Owned").get<std::vector<std::string>>()) {
            _owned.insert(product);
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("The sandbox store's ledger cannot be read: {}", error.what());
    }
}

void DesktopStore::WriteLedger() const {
    if (_ledgerPath.empty()) {
        return;
    }
    // The keys and shapes have to match what ReadLedger asks for. Owned goes out as a list because
    // it is read back as one.
    const nlohmann::json ledger{{"LastTransaction", _lastTransaction},
                                {"Unfinished", _unfinished},
                                {"Owned", std::vector<std::string>(_owned.begin(), _owned.end())}};
    // A failed write brings only a warning. The purchase still stands in memory and is answered,
    // but a later run will not know of it.
    if (!WriteFileAtomically(_ledgerPath, ledger.dump(1))) {
        Log::Warning("The sandbox store's ledger cannot be written");
    }
}

std::string DesktopRemoteConfig::Value(const std::string& key, const std::string& fallback) const {
    const auto value = _around.Outside.RemoteValues.find(key);
    // The fallback serves a missing key only; a value that is present is returned as it is, even
    // an empty one.
    return value == _around.Outside.RemoteValues.end() ? fallback : value->second;
}

}  // namespace platform
