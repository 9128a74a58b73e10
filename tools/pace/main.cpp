// Plays a player who pays nothing and watches no ads, by touch, and says when each moment of the
// game's pace comes: the first upgrade, how often a find comes free, how long a trip takes and
// what it earns, when the first drill and the next locations can be bought, and how deep it gets.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "drive/Driver.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/catalogue/CollectablesList.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/PlayerManager.h"
#include "game/stations/shop/GoodState.h"
#include "game/treasure/CollectablesGenerator.h"

namespace {

constexpr const char* PastTheTutorial =
    R"({"Tutorial": {"CurrentState": 14, "IsCompleted": true}})";

SaveData& Record() {
    return SaveSystem::Data();
}

Vec3 Feet() {
    return PlayerManager::Instance()->Character().Position();
}

class PaceBot {
public:
    explicit PaceBot(Driver& game)
        : _game(game),
          _room(events::BackpackHandler::OnChangeBackpackStatus.Subscribe(
              [this](bool hasRoom) { _hasRoom = hasRoom; })),
          _taken(events::Collectable::OnCollect.Subscribe([this](Collectable&) { ++_finds; })) {}

    void Play(double minutes) {
        while (Minutes() < minutes) {
            const double start = Minutes();
            const int money = Record().Resources.Money();
            const int digs = _digs;
            const int finds = _finds;
            Hunt();
            int buried = 0;
            int ready = 0;
            for (const Ref<Collectable>& find : CollectablesGenerator::Instance()->Collectables()) {
                if (find && find->IsActive()) {
                    (find->IsReadyToCollect() ? ready : buried) += 1;
                }
            }
            fmt::print("  made {} in all; {} still buried, {} lying free\n",
                       CollectablesGenerator::Instance()->Collectables().size(), buried, ready);
            GetOut();
            Sell();
            const int takings = Record().Resources.Money() - money;
            Refill();
            Shop();
            fmt::print(
                "trip {:3}: {:5.1f} min, {:4.1f} min long, {:3} digs, {:2} finds, {:5} taken, "
                "{:6} money, {:5.1f} m deep\n",
                ++_trips, Minutes(), Minutes() - start, _digs - digs, _finds - finds, takings,
                Record().Resources.Money(), _deepest * 1.15f);
            Mark("5,000 in hand", Record().Resources.Money() >= 5000);
            Mark("10,000 in hand", Record().Resources.Money() >= 10000);
            GoBackToTheHole();
        }
        fmt::print("{} digs and {} finds: a find every {:.1f} digs\n", _digs, _finds,
                   _finds ? static_cast<double>(_digs) / _finds : 0.0);
    }

private:
    double Minutes() const { return Time::Now() / 60; }

    void Mark(const std::string& moment, bool hasCome) {
        if (hasCome && _marked.insert(moment).second) {
            fmt::print("  {} at {:.1f} min\n", moment, Minutes());
        }
    }

    // Digs down round the feet, digs out what shows in the walls and takes what comes free, until
    // the backpack is full or the energy is gone.
    void Hunt() {
        for (int turn = 0; turn < 600; ++turn) {
            if (!_hasRoom || Record().Stamina <= 0.01f) {
                return;
            }
            if (Collectable* free = Nearest(true); free && _tries[free]++ < 4) {
                const bool looked = TryLook(free->Owner().Position());
                if (looked) {
                    _game.Wait(0.3);
                    TryTap("InteractionView");
                    _game.Wait(0.5);
                }
                continue;
            }
            Collectable* buried = Nearest(false);
            if (!buried || _tries[buried]++ >= 8 || !TryLook(buried->Owner().Position())) {
                TryLook(Feet() + AroundAxis(Axis::Up, turn * 137.0f) * Vec3(0, 0, 0.35f));
            }
            TryTap("InteractionView");
            _game.Wait(0.65);
            ++_digs;
            _deepest = std::max(_deepest, -Feet().y);
        }
    }

    Collectable* Nearest(bool isReady) const {
        Collectable* nearest = nullptr;
        float best = 6;
        for (const Ref<Collectable>& find : CollectablesGenerator::Instance()->Collectables()) {
            if (!find || !find->IsActive() || find->IsReadyToCollect() != isReady) {
                continue;
            }
            const float distance = SquaredLength(find->Owner().Position() - Feet());
            if (distance < best) {
                best = distance;
                nearest = find.Get();
            }
        }
        return nearest;
    }

    void GetOut() {
        if (Feet().y > -1.5f) {
            return;
        }
        _game.Tap("ExitRopeButton._button");
        for (int second = 0; second < 90 && Feet().y < -0.5f; ++second) {
            _game.Wait(1);
        }
        _game.Wait(1.5);
    }

    void Sell() {
        if (Record().Resources.Collectables.empty()) {
            return;
        }
        Visit({-5, 9}, {-7, 12.5f}, {-7, 1.2f, 15.4f});
        TryTap("SellProductsWindow._sellAllButton") || TryTap("SellProductObject._sellButton");
        _game.Wait(0.5);
        TryTap("SellingUI._exitButton");
        _game.Wait(1);
    }

    void Refill() {
        if (Record().Stamina > 0.5f) {
            return;
        }
        Visit({6, 10}, {9.4f, 12.4f}, {10.6f, 1, 14.4f}, false);
        _game.Wait(0.5);
        Mark("first refill", true);
    }

    // Buys what makes digging better, the cheapest first, while the money lasts.
    void Shop() {
        const std::vector<GoodData>& goods = Assets::Settings<ShopCatalogue>().Goods;
        struct Choice {
            int Card;
            int Price;
            std::string Name;
        };
        std::optional<Choice> cheapest;
        int card = 0;
        for (const GoodData& good : goods) {
            if (good.Category != ShopCategories::Shovels) {
                continue;
            }
            const GoodState state = GoodState::Of(good, Record().Shop);
            const PriceData price = ActualPrice(state.Price);
            if (state.HasButton && !state.IsAtTop && price.IsGameCurrency() &&
                price.CurrencyType == ResourceTypes::Money &&
                price.Price <= Record().Resources.Money() && card < 4 &&
                (!cheapest || price.Price < cheapest->Price)) {
                cheapest = Choice{card, price.Price, good.Name};
            }
            ++card;
        }
        if (!cheapest) {
            return;
        }
        Visit({2, 9}, {4.4f, 12.6f}, {4.4f, 1.3f, 15.6f});
        const int before = Record().Resources.Money();
        TryTap(fmt::format("ShopUpgradePanel._buyButton#{}", cheapest->Card));
        if (Record().Resources.Money() < before) {
            Mark("first upgrade", true);
            fmt::print("  bought {} for {} at {:.1f} min\n", Localize(cheapest->Name),
                       before - Record().Resources.Money(), Minutes());
        }
        _game.Wait(0.5);
        TryTap("ShopUI._exitButton");
        _game.Wait(1.5);
    }

    void GoBackToTheHole() {
        TryWalk({0, 8});
        TryWalk({0, 1.5f});
        TryWalk({0, 0});
        _game.Wait(1);
    }

    // Whatever window a step left open is shut, so that the sticks are there again.
    void CloseWindows() {
        for (const char* exit :
             {"CurrencyShopUI._exitButton", "ShopInfoWindow._closeButton", "ShopUI._exitButton",
              "SellingUI._exitButton", "ChangeLocationUI._exitButton"}) {
            if (TryTap(exit)) {
                _game.Wait(1.5);
            }
        }
    }

    void TryWalk(Vec2 target) {
        CloseWindows();
        try {
            _game.Walk(target);
        } catch (const DriveError& error) {
            fmt::print("  could not walk to {:.1f} {:.1f}: {}\n", target.x, target.y, error.what());
        }
    }

    // Walks by way of a point to a station and opens it with a tap.
    void Visit(Vec2 byWay, Vec2 front, Vec3 station, bool opens = true) {
        TryWalk(byWay);
        TryWalk(front);
        TryLook(station);
        _game.Wait(0.5);
        TryTap("InteractionView");
        _game.Wait(opens ? 1 : 0.3);
    }

    bool TryLook(Vec3 point) {
        try {
            _game.Look(point);
            return true;
        } catch (const DriveError&) {
            return false;
        }
    }

    bool TryTap(const std::string& widget) {
        try {
            _game.Tap(widget);
            return true;
        } catch (const DriveError&) {
            return false;
        }
    }

    Driver& _game;
    bool _hasRoom = true;
    Subscription _room;
    Subscription _taken;
    std::map<const Collectable*, int> _tries;
    std::set<std::string> _marked;
    int _trips = 0;
    int _digs = 0;
    int _finds = 0;
    float _deepest = 0;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine{"Plays a free player through the driver and tells the pace of the game."};
    double minutes = 30;
    uint64_t seed = 1;
    commandLine.add_option("--minutes", minutes, "Of play")->capture_default_str();
    commandLine.add_option("--seed", seed)->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    DriverOptions options;
    options.App.Engine.Seed = seed;
    options.Record = PastTheTutorial;
    Driver game(options);
    game.Boot();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    game.Walk({0, 0});
    PaceBot(game).Play(minutes);
    return 0;
}
