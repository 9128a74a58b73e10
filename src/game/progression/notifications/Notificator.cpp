/*
 * Picks and schedules the reminders that call the player back. OnLoad switches the component on
 * once the tutorial is complete; from then on losing focus runs ScheduleAll and regaining it
 * cancels everything. ScheduleAll draws from EligibleKinds, which asks ReminderFor about each
 * kind, and ReminderFor in turn needs both Holds, the condition, and Number, the figure or tool
 * name in the text. The condition and the text are read from the same record, so they agree.
 */
#include "game/progression/notifications/Notificator.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Random.h"
#include "game/catalogue/DinosaurBones.h"
#include "game/catalogue/GoodData.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/foundation/GameController.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/progression/analytics/AnalyticsSystem.h"
#include "platform/Notifications.h"

namespace {

constexpr int FirstUpgradableModel = GlobalConstants::IAPModelNumber + 1;
constexpr int LastUpgradableModel = GlobalConstants::IAPModelNumber + 2;
// The tools past the bought one count as worth upgrading below this level.
constexpr int UpgradeReminderLevel = 4;

// The catalogue's goods of one category, by model number.
std::vector<const GoodData*> LineOf(ShopCategories category) {
    // Indexed by model number, with null where the catalogue has no such model: models 0 and 2
    // alone give {good, null, good}. Readers must test each entry. The pointers lead into the
    // catalogue's own Goods, which therefore has to stay in place as long as the line is used.
    std::vector<const GoodData*> line;
    for (const GoodData& good : Assets::Settings<ShopCatalogue>().Goods) {
        // A negative model number would turn into a huge index in the cast below.
        if (good.Category != category || good.Good.ModelNumber < 0) {
            continue;
        }
        const size_t model = static_cast<size_t>(good.Good.ModelNumber);
        if (line.size() <= model) {
            line.resize(model + 1, nullptr);
        }
        line[model] = &good;
    }
    return line;
}

const ShopCategoryData& CategoryOf(const SaveData& data, ShopCategories category) {
    return *data.Shop.GetData(category);
}

// One open model below the level is enough: level 3 counts, level 4 does not. A tool that is not
// open is passed over whatever its level.
bool IsWorthUpgrading(const ShopCategoryData& tools) {
    for (int model = FirstUpgradableModel; model <= LastUpgradableModel; ++model) {
        if (tools.GetIsOpenForModel(model) &&
            tools.GetActualLevelForModel(model) < UpgradeReminderLevel) {
            return true;
        }
    }
    return false;
}

// Builds the key from kind and part, so Depth with "Prefix" looks up Notification_Depth_Prefix.
std::string Text(NotificationTypes kind, const char* part) {
    return Localize(fmt::format("Notification_{}_{}", NameOf(kind), part));
}

int BonesInstalled(const SaveData& data, int bones) {
    const auto found = data.Dinosaurs.Dinosaurs.find(SceneNames::Game);
    if (found == data.Dinosaurs.Dinosaurs.end()) {
        return 0;
    }
    const DinosaurData& skeleton = found->second;
    // The saved list may be shorter than the skeleton, so the count stops at the shorter of the
    // two: with 10 bones asked for and 6 saved, only those 6 are looked at.
    const int count = std::min(bones, static_cast<int>(skeleton.Bones.size()));
    return static_cast<int>(std::count_if(skeleton.Bones.begin(), skeleton.Bones.begin() + count,
                                          [](const BoneData& bone) { return bone.IsComplete(); }));
}

}  // namespace

Notificator& Notificator::Build(Object& scene) {
    auto& notificator = scene.AddChild("Notificator").Attach<Notificator>();
    notificator._config = &Assets::Settings<NotificationConfigSO>();
    notificator._shovels = LineOf(ShopCategories::Shovels);
    notificator._drills = LineOf(ShopCategories::Drills);
    notificator._hoovers = LineOf(ShopCategories::Hoovers);
    return notificator;
}

void Notificator::OnEnable() {
    // Two ways lead to OnLoad: a loaded save whose tutorial is already complete, and the tutorial
    // ending during play. The second depends on IsCompleted being set in the record before the
    // event is raised.
    Listen(events::SaveSystem::OnFinishLoading, [this](SaveData& data) { OnLoad(data); });
    Listen(events::Tutorial::OnFinishTutorial, [this] { OnLoad(SaveSystem::Data()); });
    Listen(events::Application::OnFocusChanged, [this](bool hasFocus) {
        // Until OnLoad has found the tutorial complete, focus changes neither schedule nor cancel.
        if (!_isInitialized) {
            return;
        }
        if (hasFocus) {
            platform::Notifications::Get().CancelAll();
        } else {
            ScheduleAll();
        }
    });
}

void Notificator::OnLoad(const SaveData& data) {
    platform::Notifications& notifications = platform::Notifications::Get();
    if (!notifications.LaunchData().empty()) {
        AnalyticsSystem::SendDesignEvent("Stats:Notification", 1);
    }
    // Done before the tutorial check, so reminders left from earlier are dropped on each load,
    // even when no new ones may be scheduled yet.
    notifications.CancelAll();
    if (data.Tutorial.IsCompleted) {
        _isInitialized = true;
        notifications.Initialize();
    }
}

void Notificator::ScheduleAll() {
    const SaveData& data = SaveSystem::Data();
    _choosenNotifications.clear();
    _notifications = EligibleKinds(data);
    if (_notifications.empty()) {
        return;
    }
    const int count = static_cast<int>(_notifications.size());
    // Each draw tries to avoid kinds already chosen, but gives up after MostRedraws. That cap ends
    // the inner loop when fewer than seven kinds are eligible: with three, at least four of the
    // seven reminders are repeats. The upper bound of Range has to be exclusive, since the result
    // is used as an index.
    for (int draw = 0; draw < NotificationsToSchedule; ++draw) {
        NotificationTypes kind = _notifications[static_cast<size_t>(Random::Range(0, count))];
        for (int redraw = 0;
             redraw < MostRedraws &&
             std::ranges::find(_choosenNotifications, kind) != _choosenNotifications.end();
             ++redraw) {
            kind = _notifications[static_cast<size_t>(Random::Range(0, count))];
        }
        _choosenNotifications.push_back(kind);
    }
    double day = 1;
    for (const NotificationTypes kind : _choosenNotifications) {
        // Holds a value because the kind was drawn from EligibleKinds on this same record, with
        // nothing changed in between.
        const Reminder reminder = *ReminderFor(kind, data);
        // The delay grows by a day for each reminder: 86400 seconds for the first, 172800 for the
        // second, 604800 for the seventh.
        platform::Notifications::Get().Schedule({reminder.Title, reminder.Body, day * SecondsADay,
                                                 "small", "large", std::string(NameOf(kind))});
        ++day;
    }
}

std::vector<NotificationTypes> Notificator::EligibleKinds(const SaveData& data) const {
    std::vector<NotificationTypes> kinds;
    for (const NotificationTypes kind : EnumValues<NotificationTypes>()) {
        // Builds the whole reminder just to see whether there is one, so a kind whose condition
        // holds but whose number is missing is left out as well.
        if (ReminderFor(kind, data)) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

// A kind whose number cannot be told is not sent at all, rather than sent with half a text.
std::optional<Notificator::Reminder> Notificator::ReminderFor(NotificationTypes kind,
                                                              const SaveData& data) const {
    if (!Holds(kind, data)) {
        return std::nullopt;
    }
    const std::optional<std::string> number = Number(kind, data);
    if (!number) {
        return std::nullopt;
    }
    // The body is prefix, number and postfix joined by single spaces. An empty number is left out
    // of the list, or the text would have two spaces in a row.
    std::vector<std::string> parts{Text(kind, "Prefix")};
    if (!number->empty()) {
        parts.push_back(*number);
    }
    parts.push_back(Text(kind, "Postfix"));
    Reminder reminder{Text(kind, "Header"), fmt::format("{}", fmt::join(parts, " "))};
    if (kind == NotificationTypes::UseIAPTool) {
        const int model = GlobalConstants::IAPModelNumber;
        // Adds the name of the first owned tool, in the order shovels, drills, hoovers. An owned
        // tool that the catalogue line lacks is passed over, and if none is found the title stays
        // as it was.
        for (const auto& [line, category] : {std::pair{&_shovels, ShopCategories::Shovels},
                                             std::pair{&_drills, ShopCategories::Drills},
                                             std::pair{&_hoovers, ShopCategories::Hoovers}}) {
            if (CategoryOf(data, category).GetIsOpenForModel(model) &&
                static_cast<size_t>(model) < line->size() && (*line)[model]) {
                reminder.Title += " " + (*line)[model]->GetName();
                break;
            }
        }
    }
    return reminder;
}

bool Notificator::Holds(NotificationTypes kind, const SaveData& data) const {
    const NotificationConfigSO& config = *_config;
    const AnalyticsData& analytics = data.Analytics;
    const int playtime = analytics.Playtime;
    const int money = data.Resources.Money();
    const auto isOpen = [&](SceneNames scene) { return data.Locations.IsLocationOpen(scene); };
    const auto chosen = [&](ShopCategories category) {
        return CategoryOf(data, category).ChoosenModel;
    };
    const auto hasIAPTool = [&](ShopCategories category) {
        return CategoryOf(data, category).GetIsOpenForModel(GlobalConstants::IAPModelNumber);
    };
    using enum NotificationTypes;
    switch (kind) {
        case Depth:
            // Compares the raw depth, while Number multiplies by MetersCoef for the text, so the
            // threshold is not in the units the player reads.
            return analytics.MaxPlayerDepth >= static_cast<float>(config.Depth);
        case Digs:
            return analytics.DigCount >= config.DigCount;
        case Bombs:
            return analytics.ThrowBombsOverall >= config.MinBombCount;
        case Bones:
            return data.DinosaurBoneTutorialCompleted &&
                   BonesInstalled(data, FirstSkeletonBones()) >= config.MinBonesCount;
        case Chests: {
            // There may be no controller, and then no scene whose chests could be counted, so the
            // kind does not apply.
            const GameController* controller = GameController::Instance();
            return controller && data.Chests.ChestAmount(controller->Scene()) > 0;
        }
        case Lamps:
            return analytics.ThrowLampsOverall >= config.LampCount;
        case Decor:
            return analytics.UpgradeHouseDecor > 0;
        // This kind needs Game02 closed and the next one needs it open, so the two never apply
        // together.
        case OpenLocation:
            return playtime >= config.MinPlaytimeToNewLocation &&
                   money >= config.MinCurrencyToNewLocation && !isOpen(SceneNames::Game02);
        case OpenNextLocation:
            return playtime >= config.MinPlaytimeToNextLocation &&
                   money >= config.MinCurrencyToNextLocation && isOpen(SceneNames::Game02) &&
                   !isOpen(SceneNames::Game03);
        case SellItems:
            return analytics.SellItemsAmount >= config.MinSellItemsAmount;
        case AboutPortal:
            return analytics.MaxPlayerDepth >= static_cast<float>(config.MinDepthToPortal) &&
                   analytics.UsePortals == 0;
        case AboutScan:
            return playtime >= config.MinPlaytimeToScan && analytics.UseScanBomb == 0;
        case AboutSoda:
            return playtime >= config.MinPlaytimeToSoda && analytics.UseSoda == 0;
        case AboutUpgradeBackpack: {
            // Applies only while the player still carries model 0 at level 0; one upgrade or
            // another model ends it.
            const ShopCategoryData& backpacks = CategoryOf(data, ShopCategories::Backpacks);
            return playtime >= config.PlaytimeToCheckBackpack && backpacks.ChoosenModel == 0 &&
                   backpacks.GetActualLevel() == 0;
        }
        case AboutDrill:
            // A chosen model of -1 stands for no drill in use, and the hoover check below reads it
            // the same way.
            return playtime >= config.PlaytimeToOfferDrill && chosen(ShopCategories::Drills) == -1;
        case AboutHoover:
            return playtime >= config.PlaytimeToOfferHoover &&
                   chosen(ShopCategories::Hoovers) == -1;
        case UpgradeLevel:
            return data.PlayerLevel.Level >= config.MinPlayerLevel;
        case Tasks:
            return analytics.CompleteAllDayTasks >= config.MinDayTasksCompletedCount;
        case DailyRewards:
            return data.DailyReward.ActiveDayNumber >= config.MinDailyRewardDay;
        // Only the two models after the bought one decide whether this applies. The name in the
        // text comes from UpgradableTool, which walks the whole line and may settle on another
        // model.
        case UpgradeShovel:
            return IsWorthUpgrading(CategoryOf(data, ShopCategories::Shovels));
        case UpgradeDrill:
            return IsWorthUpgrading(CategoryOf(data, ShopCategories::Drills));
        case UpgradeHoover:
            return IsWorthUpgrading(CategoryOf(data, ShopCategories::Hoovers));
        case CollectItems:
            return analytics.CollectedCount >= config.MinCollectedCount;
        case UseIAPTool:
            return hasIAPTool(ShopCategories::Shovels) || hasIAPTool(ShopCategories::Drills) ||
                   hasIAPTool(ShopCategories::Hoovers);
        case OpenCollection:
            return data.AlbumStationTutorialCompleted &&
                   static_cast<int>(data.CollectablesAlbum.Collected.size()) >=
                       config.MinCollectionSize;
    }
    return false;
}

// Empty for a kind that says no number; nothing when the number it needs is not there.
std::optional<std::string> Notificator::Number(NotificationTypes kind, const SaveData& data) const {
    const AnalyticsData& analytics = data.Analytics;
    using enum NotificationTypes;
    switch (kind) {
        case Depth:
            return fmt::format("{:.1f}", analytics.MaxPlayerDepth * GlobalConstants::MetersCoef);
        case Digs:
            return std::to_string(analytics.DigCount);
        case Bones: {
            // At least 1, so that a skeleton without bones does not divide by zero. With 3 of 12
            // bones in place the text says 25.
            const int bones = std::max(1, FirstSkeletonBones());
            return fmt::format("{:.0f}", BonesInstalled(data, bones) * 100.0 / bones);
        }
        case SellItems:
            return std::to_string(analytics.SellItemsAmount);
        case UpgradeLevel:
            // Names the level to reach next: a player at level 10 reads 11. The daily reward below
            // looks one day ahead in the same way.
            return std::to_string(data.PlayerLevel.Level + 1);
        case DailyRewards:
            return std::to_string(data.DailyReward.ActiveDayNumber + 1);
        case UpgradeShovel:
            return UpgradableTool(_shovels, data);
        case UpgradeDrill:
            return UpgradableTool(_drills, data);
        case UpgradeHoover:
            return UpgradableTool(_hoovers, data);
        case CollectItems:
            return std::to_string(analytics.CollectedCount - 1);
        case OpenCollection: {
            // Guards the division against an album size of zero in the settings. With 42 finds of
            // 120 the text says 35.
            const int album = std::max(1, _config->AlbumSize);
            return fmt::format("{:.0f}", data.CollectablesAlbum.Collected.size() * 100.0 / album);
        }
        default:
            // An empty string is still a value, so ReminderFor goes on and sends the kind without
            // a number; only nullopt holds it back.
            return std::string();
    }
}

int Notificator::FirstSkeletonBones() {
    return Assets::Settings<DinosaurBonesListsSettingsSO>().BonesCount(SceneNames::Game);
}

std::optional<std::string> Notificator::UpgradableTool(const std::vector<const GoodData*>& line,
                                                       const SaveData& data) const {
    // Walks from the highest model down. If model 3 is closed, model 2 at its top level and model
    // 1 open below its top, the name of model 1 is returned.
    for (auto good = line.rbegin(); good != line.rend(); ++good) {
        if (!*good) {
            continue;
        }
        const ShopCategoryData& tools = CategoryOf(data, (*good)->Category);
        const int model = (*good)->Good.ModelNumber;
        if (tools.GetIsOpenForModel(model) && !tools.IsModelOnMax(model)) {
            return (*good)->GetName();
        }
    }
    // Every open tool is at its top level, or none is open; ReminderFor then drops the kind.
    return std::nullopt;
}
