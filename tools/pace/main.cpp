// Plays a new player who pays nothing and watches no ads, by touch, from the first lesson on, and
// says when each moment of the game's pace comes: the end of the lessons, a hole to stand in, how
// often a find comes free, how long a trip takes and what it earns, how often something can be
// bought, when the first drill and the next locations could be bought, and how deep it gets.

#include <functional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/Inspection.h"
#include "drive/TutorialWalkthrough.h"
#include "drive/WayBack.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/terrain/Ground.h"
#include "engine/ui/Widgets.h"
#include "game/catalogue/CollectablesList.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/PlayerManager.h"
#include "game/stations/shop/GoodState.h"
#include "game/treasure/CollectablesGenerator.h"

namespace {

// What the moments of the table are measured against.
constexpr int FirstDrillPrice = 2499;
constexpr int SecondLocationPrice = 5000;
constexpr int ThirdLocationPrice = 10000;
constexpr float StandingDepth = 1.8f;
// On the path between the plot and the stations.
constexpr Vec2 OpenYard{0, 12.5f};
constexpr int MostDigsOfATrip = 600;
constexpr int DigsAtASpot = 4;
// A player taps again once the shovel's swing has landed, a moment after it.
constexpr double LongestSwing = 1.5;
constexpr double SwingStep = 0.05;
constexpr double ReactionTime = 0.15;
// The tabs beyond are scrolled out of sight.
constexpr int CardsInSight = 4;
// From the eyes, a little short of how far the shovel reaches.
constexpr float Reach = 3.6f;
// From the feet, how far a find lying free is looked for.
constexpr float LyingFreeReach = 2.45f;
// Times a find lying free is reached for in a trip.
constexpr int MostReaches = 4;
// Times a buried find that shows is dug towards in a trip.
constexpr int MostDigsTowards = 8;

SaveData& Record() {
    return SaveSystem::Data();
}

Vec3 Feet() {
    return PlayerManager::Instance()->Character().Position();
}

Vec3 Eyes() {
    return Feet() + Vec3(0, PlayerManager::EyeHeight, 0);
}

class PaceBot {
public:
    explicit PaceBot(Driver& game)
        : _game(game),
          _room(events::BackpackHandler::OnChangeBackpackStatus.Subscribe(
              [this](bool hasRoom) { _hasRoom = hasRoom; })),
          _taken(events::Collectable::OnCollect.Subscribe([this](Collectable&) { ++_finds; })),
          _dug(events::TerrainDigRuntime::OnDig.Subscribe(
              [this](HandObjectsTypes, Vec3, Vec3, float) { ++_digs; })),
          _freed(events::Collectable::OnFreeCollectable.Subscribe(
              [this](CollectableRarity) { ++_freedFinds; })) {}

    void PlayTheLessons() {
        // An offer may come up between the lessons; a player who pays nothing turns it down.
        const auto turnDownOffers = [this] {
            for (int step = 0; step < 4 && OffersAWayOut(); ++step) {
                StepBack(_game, [](size_t) { return 0; });
                _game.Wait(1);
            }
        };
        if (!walkthrough::PlayToTheEnd(_game, turnDownOffers)) {
            throw DriveError(fmt::format("the lessons stopped at {}", NameOf(walkthrough::Step())));
        }
        _tutorialMinutes = Minutes();
        _tutorialUpgrade = Record().Shop.Shovels.Levels[0] > 0;
        _lessonDigs = _digs;
        BackToPlay();
    }

    void Play(double minutes) {
        while (Minutes() < minutes) {
            const double start = Minutes();
            GoBackToTheHole();
            const int money = Record().Resources.Money();
            const int digs = _digs;
            const int finds = _finds;
            Hunt();
            if (_digs - digs >= MostDigsOfATrip) {
                fmt::print("  stuck at {:.1f} m, {:.0f} % energy, among {}\n", -Feet().y,
                           Record().Stamina * 100, ShownWidgetNames());
            }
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
            _earned += std::max(takings, 0);
            _tripMinutes.push_back(Minutes() - start);
            const int spentOnEnergy = Refill();
            if (spentOnEnergy > 0) {
                _paybacks.push_back(static_cast<double>(takings) / spentOnEnergy);
            }
            if (Shop()) {
                ++_purchases;
            }
            fmt::print(
                "trip {:3}: {:5.1f} min, {:4.1f} min long, {:3} digs, {:2} finds, {:5} taken, "
                "{:6} money, {:5.1f} m deep\n",
                ++_trips, Minutes(), Minutes() - start, _digs - digs, _finds - finds, takings,
                Record().Resources.Money(), _deepest * GlobalConstants::MetersCoef);
            MarkMinutes(_drillMinutes, _earned >= FirstDrillPrice);
            MarkMinutes(_secondMinutes, _earned >= SecondLocationPrice);
            MarkMinutes(_thirdMinutes, _earned >= ThirdLocationPrice);
        }
        PrintTable();
    }

private:
    double Minutes() const { return Time::Now() / 60; }

    void MarkMinutes(std::optional<double>& moment, bool hasCome) const {
        if (hasCome && !moment) {
            moment = Minutes();
        }
    }

    static std::string MinutesText(const std::optional<double>& minutes) {
        return minutes ? fmt::format("{:.1f} min", *minutes) : "not within the run";
    }

    static double Mean(const std::vector<double>& values) {
        double sum = 0;
        for (const double value : values) {
            sum += value;
        }
        return values.empty() ? 0 : sum / static_cast<double>(values.size());
    }

    // The moments of the pace, each beside what it should be.
    void PrintTable() const {
        const auto row = [](const std::string& moment, const std::string& measured,
                            const std::string& wanted) {
            fmt::print("| {:<58} | {:<26} | {:<22} |\n", moment, measured, wanted);
        };
        fmt::print("\n");
        row("Moment", "Measured", "Wanted");
        row("The tutorial ends; its treasure pays for the first upgrade",
            fmt::format("{:.1f} min, {}", _tutorialMinutes,
                        _tutorialUpgrade ? "upgraded" : "not upgraded"),
            "within 3 min");
        row("A hole the player can stand in, with the first shovel",
            _standingDigs ? fmt::format("{} digs", *_standingDigs) : "never", "about 15 digs");
        row("A find comes free",
            fmt::format("every {:.1f} digs",
                        _freedFinds ? static_cast<double>(_digs) / _freedFinds : 0.0),
            "every 6 to 12 digs");
        row("One trip down and back", fmt::format("{:.1f} min", Mean(_tripMinutes)), "2 to 3 min");
        row("... it pays for its energy", fmt::format("{:.1f} times over", Mean(_paybacks)),
            "several times over");
        row("Something worth buying",
            _purchases ? fmt::format("every {:.1f} trips", static_cast<double>(_trips) / _purchases)
                       : "never",
            "after every trip or two");
        row("First drill (earned 2,499 in all)", MinutesText(_drillMinutes), "15 to 25 min");
        row("Second location (earned 5,000 in all)", MinutesText(_secondMinutes), "about 30 min");
        row("Third location (earned 10,000 in all)", MinutesText(_thirdMinutes), "about 60 min");
        row("100 m deep", MinutesText(_hundredMetresMinutes), "about 2 hours");
        fmt::print(
            "{} digs, {} in the lessons; {} finds taken, {} trips; {:.1f} m deep at the end\n",
            _digs, _lessonDigs, _finds, _trips, _deepest * GlobalConstants::MetersCoef);
        PrintBurials();
    }

    void Mark(const std::string& moment, bool hasCome) {
        if (hasCome && _marked.insert(moment).second) {
            fmt::print("  {} at {:.1f} min\n", moment, Minutes());
        }
    }

    // Digs down round the middle of the hole, digs out what shows in the walls and takes what
    // comes free, until the backpack is full or the energy is gone.
    void Hunt() {
        // What would not come on the last trip may have rolled where it can be reached.
        _tries.clear();
        for (int turn = 0; turn < MostDigsOfATrip; ++turn) {
            if (!_hasRoom) {
                return;
            }
            // A level reached, a tip or a break for an ad.
            if ((!IsFreeToPlay() || OffersAWayOut()) && !BackToPlay()) {
                return;
            }
            if (TakeWhatLiesFree()) {
                continue;
            }
            if (Record().Stamina <= 0.01f) {
                return;
            }
            KeepToTheMiddle();
            Collectable* buried = NearestShowing();
            if (buried) {
                ++_tries[buried];
            }
            if (!buried || !TryLook(buried->Owner().Position())) {
                TryLook(DigSpot(turn));
            }
            const size_t known = CollectablesGenerator::Instance()->Collectables().size();
            if (!Swing()) {
                TryLook(DigSpot(turn));
                Swing();
            }
            NoteBurials(known);
            _deepest = std::max(_deepest, -Feet().y);
            if (!_standingDigs && _deepest >= StandingDepth) {
                _standingDigs = _digs;
            }
            MarkMinutes(_hundredMetresMinutes, _deepest * GlobalConstants::MetersCoef >= 100);
        }
    }

    // Taps when the button offers a dig, and waits until the dig lands; says whether it dug.
    bool Swing() {
        if (CurrentInteraction() != InteractionTypes::Dig) {
            return false;
        }
        const int before = _digs;
        if (!TryTap("InteractionView")) {
            return false;
        }
        for (double waited = 0; waited < LongestSwing && _digs == before; waited += SwingStep) {
            _game.Wait(SwingStep);
        }
        _game.Wait(ReactionTime);
        return _digs > before;
    }

    // What the dig buried: the generator adds to the end of its list.
    void NoteBurials(size_t known) {
        const auto& finds = CollectablesGenerator::Instance()->Collectables();
        for (size_t index = known; index < finds.size(); ++index) {
            if (const Collectable* find = finds[index].Get()) {
                const CollectableSO& item = find->Item();
                _burials[find] = item.SellCurrency == ResourceTypes::HardCurrency
                                     ? "Gems"
                                     : std::string(NameOf(item.Type));
            }
        }
    }

    // For each kind of find, how many were buried, came free and were taken.
    void PrintBurials() const {
        std::set<const Collectable*> lying;
        std::set<const Collectable*> buried;
        for (const Ref<Collectable>& find : CollectablesGenerator::Instance()->Collectables()) {
            if (find && find->IsActive()) {
                (find->IsReadyToCollect() ? lying : buried).insert(find.Get());
            }
        }
        struct Outcome {
            int Buried = 0;
            int LyingFree = 0;
            int Gone = 0;
        };
        std::map<std::string, Outcome> outcomes;
        for (const auto& [find, kind] : _burials) {
            Outcome& outcome = outcomes[kind];
            outcome.Buried += 1;
            outcome.LyingFree += lying.contains(find) ? 1 : 0;
            outcome.Gone += !lying.contains(find) && !buried.contains(find) ? 1 : 0;
        }
        fmt::print("\n{:<20} {:>7} {:>11} {:>6}\n", "Buried by digs", "in all", "lying free",
                   "taken");
        for (const auto& [kind, outcome] : outcomes) {
            fmt::print("{:<20} {:>7} {:>11} {:>6}\n", kind, outcome.Buried, outcome.LyingFree,
                       outcome.Gone);
        }
    }

    // Says whether it reached for a find; a find that will not come after a few reaches is left
    // for the trip.
    // A player moves the cross onto a small find until the button offers to take it.
    bool TakeWhatLiesFree() {
        Collectable* free = NearestLyingFree();
        if (!free) {
            return false;
        }
        ++_tries[free];
        const Vec3 point = free->Owner().Position();
        bool isBehindAGift = false;
        for (const float above : {0.0f, 0.05f, 0.1f}) {
            if (!TryLook(point + Vec3(0, above, 0))) {
                continue;
            }
            _game.Wait(0.3);
            const InteractionTypes offered = CurrentInteraction();
            if (offered == InteractionTypes::Dig) {
                // Earth still covers the part of it in sight: a player digs that away.
                Swing();
                return true;
            }
            // What the button offers for an advertisement lies in front of the find.
            if (ui::FindWidget("InteractionView._adIcon")) {
                isBehindAGift = true;
            } else if (offered != InteractionTypes::Empty) {
                TryTap("InteractionView");
                _game.Wait(0.5);
                return true;
            }
        }
        if (isBehindAGift) {
            // A player who would have to squeeze past it digs on instead.
            _tries[free] = MostReaches;
            return false;
        }
        StepBackFrom(point);
        return true;
    }

    // A find at the toes hides in the ground's dip before them; a player steps back to see it.
    void StepBackFrom(Vec3 point) {
        const Vec3 away = Flat(Feet() - point);
        if (glm::length(away) > 0.8f) {
            return;
        }
        const Vec3 back =
            Feet() + (glm::length(away) < 0.05f ? Vec3(0, 0, 1) : glm::normalize(away)) * 1.0f;
        try {
            _game.Walk({back.x, back.z});
        } catch (const DriveError&) {}
    }

    // A player digs the shaft straight down, so that the next jump in lands at its bottom; one who
    // has slid towards a side steps back.
    void KeepToTheMiddle() {
        if (Feet().y < -StandingDepth && glm::length(Flat(Feet())) > 0.7f) {
            try {
                _game.Walk({0, 0});
            } catch (const DriveError&) {}
        }
    }

    // Round the middle of the hole, further out now and then, and every so often into a wall at
    // chest height, as a player widens the hole and looks for what its sides hold. A player taps
    // a few times at one spot before moving on, so what a dig buries ahead of itself comes free.
    // The first hole is dug at the feet, until it can be stood in.
    Vec3 DigSpot(int turn) const {
        const int spot = turn / DigsAtASpot;
        const Vec3 around = AroundAxis(Axis::Up, spot * 137.0f) * Vec3(0, 0, 1);
        if (_deepest < StandingDepth) {
            return Feet() + around * 0.35f;
        }
        const Vec3 middle{0, Feet().y, 0};
        if (spot % 5 == 4) {
            return middle + Vec3(0, 1.1f, 0) + around * 1.5f;
        }
        return middle + around * (spot % 2 == 0 ? 0.35f : 0.8f);
    }

    // Of the live finds that pass the test, the nearest to `from` within `radius`. A gift that
    // holds an advertisement is left, since this player watches none.
    static Collectable* NearestTo(Vec3 from, float radius,
                                  const std::function<bool(const Collectable&)>& isWanted) {
        Collectable* nearest = nullptr;
        float best = radius * radius;
        for (const Ref<Collectable>& find : CollectablesGenerator::Instance()->Collectables()) {
            if (!find || !find->IsActive() || find->IsContainsAd() || !isWanted(*find)) {
                continue;
            }
            const float distance = SquaredLength(find->Owner().Position() - from);
            if (distance < best) {
                best = distance;
                nearest = find.Get();
            }
        }
        return nearest;
    }

    // A buried find that shows in the ground, within reach: a player sees no deeper than that.
    Collectable* NearestShowing() {
        const GroundField& ground = Ground::Latest()->Field();
        return NearestTo(Eyes(), Reach, [&](const Collectable& find) {
            return !find.IsReadyToCollect() && !IsGivenUp(find, MostDigsTowards) &&
                   ground.DistanceAt(find.Owner().Position()) > -find.Item().Size;
        });
    }

    Collectable* NearestLyingFree() {
        return NearestTo(Feet(), LyingFreeReach, [&](const Collectable& find) {
            return find.IsReadyToCollect() && !IsGivenUp(find, MostReaches);
        });
    }

    // What has been reached for often enough this trip is left for the next, so that the rest
    // within reach get their turn.
    bool IsGivenUp(const Collectable& find, int mostTries) const {
        const auto tried = _tries.find(&find);
        return tried != _tries.end() && tried->second >= mostTries;
    }

    void GetOut() {
        if (Feet().y > -1.5f) {
            return;
        }
        BackToPlay();
        if (!TryTap("ExitRopeButton._button")) {
            return;
        }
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

    // What the energy cost.
    int Refill() {
        if (Record().Stamina > 0.5f) {
            return 0;
        }
        const int before = Record().Resources.Money();
        Visit({6, 10}, {9.4f, 12.4f}, {10.6f, 1, 14.4f}, false);
        _game.Wait(0.5);
        Mark("first refill", true);
        return before - Record().Resources.Money();
    }

    struct Choice {
        ShopCategories Category;
        int Card;
        int Price;
        std::string Name;
    };

    // The cheapest upgrade on the tabs that the money buys, with the number of its card among
    // those of its tab with a button.
    static std::optional<Choice> Cheapest(std::initializer_list<ShopCategories> tabs) {
        std::optional<Choice> cheapest;
        for (const ShopCategories category : tabs) {
            int card = 0;
            for (const GoodData& good : Assets::Settings<ShopCatalogue>().Goods) {
                if (good.Category != category) {
                    continue;
                }
                const GoodState state = GoodState::Of(good, Record().Shop);
                const PriceData& price = state.Price;
                if (state.HasButton && !state.IsAtTop && price.IsGameCurrency() &&
                    price.CurrencyType == ResourceTypes::Money &&
                    price.Price <= Record().Resources.Money() && card < CardsInSight &&
                    (!cheapest || price.Price < cheapest->Price)) {
                    cheapest = Choice{category, card, price.Price, good.Name};
                }
                // A card without a button, the one fully upgraded, gives its number to the next.
                card += state.HasButton ? 1 : 0;
            }
        }
        return cheapest;
    }

    static int TabOf(ShopCategories category) {
        const std::vector<ShopCategory>& tabs = Assets::Settings<ShopCatalogue>().ToolCategories;
        for (size_t tab = 0; tab < tabs.size(); ++tab) {
            if (tabs[tab].Category == category) {
                return static_cast<int>(tab);
            }
        }
        throw DriveError(fmt::format("the shop has no tab of {}", NameOf(category)));
    }

    // Buys a better shovel and a bigger backpack, as much as the money buys, the cheapest first.
    // Says whether it bought anything.
    bool Shop() {
        bool isOpen = false;
        bool hasBought = false;
        while (const std::optional<Choice> choice =
                   Cheapest({ShopCategories::Shovels, ShopCategories::Backpacks})) {
            if (!isOpen) {
                Visit({2, 9}, {4.4f, 12.6f}, {4.4f, 1.3f, 15.6f});
                isOpen = true;
            }
            TryTap(fmt::format("ShopUI._categoriesButtons#{}", TabOf(choice->Category)));
            _game.Wait(0.3);
            const int before = Record().Resources.Money();
            TryTap(fmt::format("ShopUpgradePanel._buyButton#{}", choice->Card));
            _game.Wait(0.5);
            if (Record().Resources.Money() >= before) {
                break;
            }
            fmt::print("  bought {} for {} at {:.1f} min\n", Localize(choice->Name),
                       before - Record().Resources.Money(), Minutes());
            hasBought = true;
        }
        if (isOpen) {
            TryTap("ShopUI._exitButton");
            _game.Wait(1.5);
        }
        return hasBought;
    }

    void GoBackToTheHole() {
        TryWalk({0, 8});
        TryWalk({0, 1.5f});
        TryWalk({0, 0});
        _game.Wait(1);
    }

    // Whatever window opened on the way (a level reached, a lesson, a gift) is dealt with as a
    // player would, so that the sticks are there again.
    // Says whether the way back was found; when it was not, tells what stood in the way.
    bool BackToPlay() {
        for (int step = 0; step < 12 && (!IsFreeToPlay() || OffersAWayOut()); ++step) {
            try {
                StepBack(_game, [](size_t) { return 0; });
            } catch (const DriveError&) {}
            _game.Wait(1);
        }
        const bool isBack = IsFreeToPlay() && !OffersAWayOut();
        if (!isBack) {
            fmt::print("  no way back to play at {:.1f} min, among {}\n", Minutes(),
                       ShownWidgetNames());
        }
        return isBack;
    }

    // A player who is caught on something hops, and then goes round by the open yard.
    void TryWalk(Vec2 target) {
        BackToPlay();
        for (const bool isDetour : {false, true}) {
            try {
                _game.Walk(target);
                return;
            } catch (const DriveError& error) {
                fmt::print("  could not walk to {:.1f} {:.1f}: {}\n", target.x, target.y,
                           error.what());
            }
            TryTap("ControlUI._jumpButton");
            _game.Wait(0.8);
            if (isDetour) {
                return;
            }
            try {
                _game.Walk(OpenYard);
            } catch (const DriveError&) {}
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
    Subscription _dug;
    std::map<const Collectable*, int> _tries;
    std::map<const Collectable*, std::string> _burials;
    std::set<std::string> _marked;
    Subscription _freed;
    int _trips = 0;
    int _digs = 0;
    int _lessonDigs = 0;
    int _finds = 0;
    int _freedFinds = 0;
    int _purchases = 0;
    int _earned = 0;
    float _deepest = 0;
    double _tutorialMinutes = 0;
    bool _tutorialUpgrade = false;
    std::optional<int> _standingDigs;
    std::vector<double> _tripMinutes;
    std::vector<double> _paybacks;
    std::optional<double> _drillMinutes;
    std::optional<double> _secondMinutes;
    std::optional<double> _thirdMinutes;
    std::optional<double> _hundredMetresMinutes;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine{"Plays a free player through the driver and tells the pace of the game."};
    double minutes = 120;
    uint64_t seed = 1;
    commandLine.add_option("--minutes", minutes, "Of play")->capture_default_str();
    DriverOptions options;
    commandLine.add_option("--seed", seed)->capture_default_str();
    commandLine.add_option("--assets", options.App.Engine.AssetsFolder, "Another assets folder");
    CLI11_PARSE(commandLine, argc, argv);

    options.App.Engine.Seed = seed;
    // A player who pays nothing and watches no ad for a reward.
    options.App.Outside.Store = platform::StoreBehaviour::cancel;
    options.App.Outside.Ads = platform::AdBehaviour::skip;
    try {
        Driver game(options);
        game.Boot();
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        PaceBot bot(game);
        bot.PlayTheLessons();
        bot.Play(minutes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trovenna-pace: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return 0;
}
