/*
 * Keeps one chip and one line of text for each kind of plant, and shows them while that kind's
 * effect has time left. Build makes them hidden, in the order of the kinds, so that an index into
 * _timers is also an index into the save's ConsumedTimers. Loading a save sets the chips at once
 * and starts the Tick routine, which calls Refresh at a fixed interval. Nothing here counts time:
 * PlantsHolder lowers the saved timers and this class reads them.
 */
#include "game/places/plants/PlantTimersUI.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Layouts.h"
#include "game/common/GlobalFunctions.h"
#include "game/events/Foundation.h"
#include "game/foundation/SaveSystem.h"
#include "game/places/plants/PlantSettings.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr int Columns = 3;
constexpr Vec2 ChipSize{180, 96};
// Under the timers, where the line on each effect shows.
constexpr Vec2 InfoAt{0, -430};
constexpr Vec2 InfoSize{460, 92};
constexpr float Gap = 10;
// Its left edge, clear of the task panel on the narrowest screen.
constexpr float LeftEdge = -118;
constexpr float TopOffset = -216;

}  // namespace

void PlantTimersUI::Build(ui::Node& hud) {
    using namespace ui::Anchor;
    constexpr int kinds = GlobalConstants::PlantTypes;
    // Division rounded up, so that a last row that is not full still counts: 6 kinds in 3 columns
    // give (6 + 2) / 3 = 2 rows, and 7 would give 3.
    constexpr int rows = (kinds + Columns - 1) / Columns;
    // The width is 3 * 180 + 2 * 10 = 560, with gaps only between the columns. Build adds half of
    // it to LeftEdge, because the grid is placed by its middle: -118 + 280 = 162.
    const Vec2 size{Columns * ChipSize.x + (Columns - 1) * Gap, rows * (ChipSize.y + Gap)};
    // Below the shovel's boost, and right of the task panel.
    auto& row =
        hud.Put<ui::Grid>("", ui::At(ui::Anchor::Top, {LeftEdge + size.x / 2, TopOffset}, size),
                          Columns, ChipSize, Vec2(Gap));
    auto& panel = row.Attach<PlantTimersUI>();
    const PlantListSettingsSO& plants = Assets::Settings<PlantSettings>().List;
    for (int kind = 0; kind < kinds; ++kind) {
        const auto type = static_cast<PlantTypes>(kind);
        Timer timer;
        auto& container =
            row.Put<ui::Node>("PlantTimersUI._timerContainers", ui::Centered(ChipSize));
        container.SetShown(false);
        timer.Container = container;
        timer.Button =
            container.Put<ui::Button>("PlantTimersUI._timerButtons", ui::Fill(), Theme::Chip);
        Pieces::Icon(*timer.Button, ui::At(Left, {-10, 4}, Vec2(84)), plants.Find(type)->PlantIcon);
        timer.Text = timer.Button->Put<ui::Text>(
            "PlantTimersUI._timerTexts", ui::At(Right, {-16, 3}, {100, 44}), Theme::Ink.Sized(32));
        // Put on the HUD and not in the chip, so it keeps its own place and size. The lines of all
        // kinds share the one spot.
        auto& info = hud.Put<ui::Group>("PlantTimersUI._infoGroups",
                                        ui::At(ui::Anchor::Top, InfoAt, InfoSize));
        info.SetAlpha(0);
        info.SetTakesInput(false);
        info.SetShown(false);
        info.Put<ui::Panel>("", ui::Fill(), Theme::Card);
        timer.InfoGroup = info;
        timer.InfoText =
            info.Put<ui::Text>("PlantTimersUI._infoTexts", ui::Fill({24, 12}), Theme::Ink.Sized(28),
                               Localize(std::string(NameOf(type)) + "_Effect_Info"));
        panel._timers.push_back(timer);
    }
}

void PlantTimersUI::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &PlantTimersUI::OnLoad);
    for (Timer& timer : _timers) {
        // The listener keeps a reference to an element of _timers, so the vector must be full by
        // now and must not grow or shrink afterwards.
        Listen(timer.Button->OnClick, [this, &timer] { FlashInfo(timer); });
    }
}

void PlantTimersUI::OnLoad() {
    const auto& left = SaveSystem::Data().Plants.ConsumedTimers;
    for (int kind = 0; kind < std::ssize(_timers); ++kind) {
        // IsShown is set here along with the chip, so the first Refresh finds no change and an
        // effect restored from a save does not flash its line.
        _timers[kind].IsShown = left[kind] > 0;
        _timers[kind].Container->SetShown(_timers[kind].IsShown);
    }
    // A second load would otherwise leave two Tick routines running.
    _routine.Stop();
    _routine = Run(Tick());
}

Routine PlantTimersUI::Tick() {
    while (true) {
        Refresh();
        co_await Seconds(UpdateInterval);
    }
}

void PlantTimersUI::Refresh() {
    const auto& left = SaveSystem::Data().Plants.ConsumedTimers;
    for (int kind = 0; kind < std::ssize(_timers); ++kind) {
        Timer& timer = _timers[kind];
        if (left[kind] > 0) {
            // Rounded to the nearest second, so the last half second reads as zero while the chip
            // is still up.
            timer.Text->SetText(
                GlobalFunctions::GetFormattedTimeStringMMSS(RoundToInt(left[kind])));
            // The exchange is true only on the step from hidden to shown, so the line flashes once
            // per effect and not at each refresh.
            if (!std::exchange(timer.IsShown, true)) {
                timer.Container->SetShown(true);
                FlashInfo(timer);
            }
        } else if (std::exchange(timer.IsShown, false)) {
            timer.Container->SetShown(false);
            // The fade has to end before the alpha is set, or it would go on writing its own value
            // over the 0.
            Tween::Kill(*timer.InfoGroup);
            timer.InfoGroup->SetAlpha(0);
            timer.InfoGroup->SetShown(false);
        }
    }
}

void PlantTimersUI::FlashInfo(Timer& timer) {
    const PlantSettings& settings = Assets::Settings<PlantSettings>();
    ui::Group& info = *timer.InfoGroup;
    Tween::Kill(info);
    info.SetAlpha(0);
    info.SetShown(true);
    // Each step starts the next: fade in, wait, fade out, hide. With the default timings a line
    // left alone is up for 0.3 + 3 + 0.3 = 3.6 seconds.
    Tween::Fade(*this, info, 1, settings.EffectInfoFade).Then([this, &info, &settings] {
        After(settings.EffectInfoShow, [this, &info, &settings] {
            Tween::Fade(*this, info, 0, settings.EffectInfoFade).Then([&info] {
                info.SetShown(false);
            });
        });
    });
}
