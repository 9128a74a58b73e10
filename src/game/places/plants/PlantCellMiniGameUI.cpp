#include "game/places/plants/PlantCellMiniGameUI.h"

#include "engine/assets/Localization.h"
#include "engine/ui/Layouts.h"
#include "game/common/GlobalConstants.h"
#include "game/foundation/SaveSystem.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr int Columns = 3;
constexpr float Gap = 20;
constexpr float HeaderBand = 140;
constexpr float Margin = 30;
constexpr int Rows = (GlobalConstants::PlantTypes + Columns - 1) / Columns;
constexpr Vec2 GridSize{Columns * PlantSeedPanel::Size.x + (Columns - 1) * Gap,
                        Rows* PlantSeedPanel::Size.y + (Rows - 1) * Gap};
constexpr Vec2 CardSize{GridSize.x + 2 * Margin, GridSize.y + HeaderBand + Margin};

}  // namespace

PlantCellMiniGameUI& PlantCellMiniGameUI::Build(ui::Canvas& canvas) {
    using namespace ui::Anchor;
    auto& card = canvas.Put<ui::Panel>("", ui::Centered(CardSize, {0, -40}), Theme::Card);
    card.KeepsClear = true;
    card.CatchesTouches = true;
    auto& window = card.Attach<PlantCellMiniGameUI>();
    card.Put<ui::Text>("PlantCellMiniGameUI._header", ui::At(TopLeft, {44, -38}, {700, 64}),
                       Theme::Ink.Sized(46).Aligned(Align::Left), Localize("Plant_UI_Header"));
    window._exitButton =
        Pieces::GlyphButton(card, "PlantCellMiniGameUI._exitButton",
                            ui::At(TopRight, {-24, -22}, Vec2(112)), Theme::Red, Glyph::Close);
    auto& grid = card.Put<ui::Grid>("", ui::At(Bottom, {0, Margin}, GridSize), Columns,
                                    PlantSeedPanel::Size, Vec2(Gap));
    const std::array<int, EnumCount<PlantTypes>>& seeds = SaveSystem::Data().Plants.Seeds;
    for (int kind = 0; kind < GlobalConstants::PlantTypes; ++kind) {
        PlantSeedPanel& panel = PlantSeedPanel::Build(grid);
        panel.Init(static_cast<PlantTypes>(kind), seeds[kind]);
        window._panels.emplace_back(panel);
    }
    return window;
}
