#include "game/places/plants/PlantSeedPanel.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/model/Model.h"
#include "game/events/Places.h"
#include "game/places/plants/PlantSettings.h"
#include "game/widgets/Pieces.h"

PlantSeedPanel& PlantSeedPanel::Build(ui::Node& parent) {
    using namespace ui::Anchor;
    auto& card = parent.Put<ui::Panel>("", ui::Centered(Size), Theme::Flat(Theme::Sand, 36));
    auto& panel = card.Attach<PlantSeedPanel>();
    panel._icon = card.Put<ui::Image>("PlantSeedPanel._icon", ui::At(Left, {14, 0}, Vec2(160)));
    panel._infoText = card.Put<ui::Text>(
        "PlantSeedPanel._infoText", ui::At(TopRight, {-16, -22}, {206, 70}), Theme::Ink.Sized(32));
    panel._plantButton = Pieces::TextButton(card, "PlantSeedPanel._plantButton",
                                            ui::At(BottomRight, {-16, 18}, {206, 100}),
                                            Theme::Green, Localize("Interaction_PlantSeed"));
    panel._buttonText = Pieces::Caption(*panel._plantButton);
    return panel;
}

void PlantSeedPanel::Init(PlantTypes type, int seeds) {
    const PlantListSettingsSO& plants = Assets::Settings<PlantSettings>().List;
    _type = type;
    // Held together, so that a long name shrinks the line rather than sending its count below.
    _infoText->SetText(fmt::format("{}\u00A0x\u00A0{}", plants.GetLocalizedName(type), seeds));
    if (const PlantSettingSO* plant = plants.Find(type)) {
        _icon->Source = &Model::Named(plant->SeedIcon);
    }
    const bool canPlant = seeds > 0;
    _plantButton->SetInteractable(canPlant);
    _plantButton->Style = Theme::Key(canPlant ? Theme::Green : Theme::Sand);
    _buttonText->SetText(Localize("Interaction_PlantSeed"));
}

void PlantSeedPanel::OnEnable() {
    Listen(_plantButton->OnClick, [this] {
        events::PlantSeedPanel::OnPlantButtonClicked.Raise(_type);
        ClickFeedback(TapticTypes::Light);
    });
}
