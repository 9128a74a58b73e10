#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"
#include "game/common/GlobalConstants.h"

struct ChestSettings;

// The HUD's count of chest keys, by rarity. It fades in when a count changes or a chest wants a
// key the player lacks, and out again a little later.
class ChestKeysPanel final : public Component {
public:
    static void Build(ui::Node& hud);

private:
    using Amounts = std::array<int, GlobalConstants::ChestTypesCount>;

    void OnEnable() override;
    void OnUpdateKeysCount(const Amounts& amounts);
    void UpdateKeysText(const Amounts& amounts);
    void Show();
    void Hide();

    const ChestSettings* _settings = nullptr;
    Ref<ui::Group> _canvasGroup;
    std::array<Ref<ui::Text>, GlobalConstants::ChestTypesCount> _keysAmount;
    Amounts _lastAmounts{};
    TaskHandle _hiding;
};
