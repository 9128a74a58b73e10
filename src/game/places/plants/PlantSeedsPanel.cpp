#include "game/places/plants/PlantSeedsPanel.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Layouts.h"
#include "game/events/Foundation.h"
#include "game/foundation/SaveSystem.h"
#include "game/places/plants/PlantSettings.h"
#include "game/tools/inventory/ToolBarLane.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr Vec2 CellSize{128, 84};
constexpr float Padding = 14;
// Its bottom over the bottom of the screen, where the row of models above the tool bar lies.
constexpr float Rise = 150;

}  // namespace

void PlantSeedsPanel::Build(ui::Node& hud) {
    using namespace ui::Anchor;
    constexpr int kinds = GlobalConstants::PlantTypes;
    const Vec2 size{kinds * CellSize.x + 2 * Padding, CellSize.y + 2 * Padding};
    auto& group =
        hud.Put<ui::Group>("PlantSeedsPanel._canvasGroup", ui::At(Bottom, {0, Rise}, size));
    group.SetAlpha(0);
    group.SetTakesInput(false);
    group.SetShown(false);
    group.Put<ui::Panel>("", ui::Fill(), Theme::Chip);
    auto& row = group.Put<ui::Stack>("", ui::Fill(Padding), ui::Stack::Flow::Row, 0);
    auto& panel = group.Attach<PlantSeedsPanel>();
    panel._canvasGroup = group;
    const PlantListSettingsSO& plants = Assets::Settings<PlantSettings>().List;
    for (int kind = 0; kind < kinds; ++kind) {
        auto& cell = row.Put<ui::Node>("", ui::Centered(CellSize));
        Pieces::Icon(cell, ui::At(Left, {0, 0}, Vec2(72)),
                     plants.Find(static_cast<PlantTypes>(kind))->SeedIcon);
        panel._counts.emplace_back(cell.Put<ui::Text>("PlantSeedsPanel._counts",
                                                      ui::At(Right, {-4, 2}, {54, 44}),
                                                      Theme::Ink.Sized(34).Aligned(Align::Left)));
    }
}

void PlantSeedsPanel::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &PlantSeedsPanel::OnLoad);
    Listen(events::PlantsSaveData::OnUpdateSeedsCount,
           [this](const auto&) { OnUpdateSeedsCount(); });
}

void PlantSeedsPanel::OnLoad() {
    ShowCounts(false);
}

// The panel comes in, stays, and goes; the counts change once it is in.
void PlantSeedsPanel::OnUpdateSeedsCount() {
    const PlantSettings& settings = Assets::Settings<PlantSettings>();
    const float appear = settings.SeedsAppearTime;
    _fadeOut.Stop();
    RiseOverClaims();
    _canvasGroup->SetShown(true);
    Tween::Fade(*this, *_canvasGroup, 1, appear);
    _fadeOut = After(appear + settings.SeedsShowTime, [this, appear] {
        Tween::Fade(*this, *_canvasGroup, 0, appear).Then([this] {
            _canvasGroup->SetShown(false);
        });
    });
    After(2 * appear, [this] { ShowCounts(true); });
}

// A banner below lifts the tool bar, and the panel with it.
void PlantSeedsPanel::RiseOverClaims() {
    const float screen = ui::Screen::Get().Size().x;
    const float width = _canvasGroup->Size().x;
    const ToolBarLane::Span span{(screen - width) / 2, (screen + width) / 2};
    _canvasGroup->SetOffset({0, Rise + ToolBarLane::ClaimedFloor(*_canvasGroup, span)});
}

void PlantSeedsPanel::ShowCounts(bool punchesChanged) {
    const auto& seeds = SaveSystem::Data().Plants.Seeds;
    for (int kind = 0; kind < std::ssize(_counts); ++kind) {
        const bool changed = seeds[kind] != _shown[kind];
        _shown[kind] = seeds[kind];
        _counts[kind]->SetText(std::to_string(seeds[kind]));
        if (changed && punchesChanged) {
            Tween::Punch(*this, *_counts[kind], Punch, PunchTime);
        }
    }
}
