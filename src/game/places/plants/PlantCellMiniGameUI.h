#pragma once

#include "game/bases/MiniGameUI.h"
#include "game/places/plants/PlantSeedPanel.h"

// The choice of seed for an empty bed: a card for each kind, in the order of the kinds.
class PlantCellMiniGameUI final : public MiniGameUI {
public:
    static PlantCellMiniGameUI& Build(ui::Canvas& canvas);

    const std::vector<Ref<PlantSeedPanel>>& Panels() const { return _panels; }

private:
    std::vector<Ref<PlantSeedPanel>> _panels;
};
