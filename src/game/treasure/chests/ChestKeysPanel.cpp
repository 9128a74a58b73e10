/*
 * Shows the saved key counts in a HUD strip that is normally faded out. A changed count or a
 * missing key calls Show, which fades the panel in and then sets a timer for Hide. _lastAmounts
 * holds the numbers on display, so that only those that differ are rewritten and punched.
 */
#include "game/treasure/chests/ChestKeysPanel.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "game/events/Foundation.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/treasure/chests/ChestSettings.h"
#include "game/widgets/Pieces.h"

namespace {

// Indexed by rarity, so the order must match that of the saved key counts.
constexpr const char* KeyIcons[] = {"iron_key", "sapphire_key", "amethyst_key"};
constexpr float SlotWidth = 150;
constexpr float PunchAmount = 0.2f;
constexpr float PunchTime = 0.5f;

}  // namespace

void ChestKeysPanel::Build(ui::Node& hud) {
    using namespace ui::Anchor;
    const float width = SlotWidth * GlobalConstants::ChestTypesCount + 20;
    auto& group =
        hud.Put<ui::Group>("ChestKeysPanel._canvasGroup", ui::At(Top, {0, -330}, {width, 96}));
    group.SetAlpha(0);
    group.SetTakesInput(false);
    group.Put<ui::Panel>("", ui::Fill(), Theme::Chip);
    auto& panel = group.Attach<ChestKeysPanel>();
    panel._settings = &Assets::Settings<ChestSettings>();
    panel._canvasGroup = group;
    for (int rarity = 0; rarity < GlobalConstants::ChestTypesCount; ++rarity) {
        // Slots start 10 units in and lie 150 apart: 10, 160, 310.
        const float left = 10 + SlotWidth * static_cast<float>(rarity);
        Pieces::Icon(group, ui::At(Left, {left, 0}, Vec2(80)), KeyIcons[rarity]);
        panel._keysAmount[rarity] =
            group.Put<ui::Text>("ChestKeysPanel._keysAmount",
                                ui::At(Left, {left + 80, 2}, {60, 44}), Theme::Ink.Sized(36));
        panel._keysAmount[rarity]->SetText("0");
    }
}

void ChestKeysPanel::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, [this](const SaveData& data) {
        // Loaded counts are taken over silently, without showing the panel or punching a number.
        _lastAmounts = data.Chests.Keys;
        for (size_t rarity = 0; rarity < _keysAmount.size(); ++rarity) {
            _keysAmount[rarity]->SetText(std::to_string(_lastAmounts[rarity]));
        }
    });
    Listen(events::ChestsSaveData::OnUpdateKeysCount, &ChestKeysPanel::OnUpdateKeysCount);
    Listen(events::Chest::OnDontHaveKey, &ChestKeysPanel::Show);
}

// The panel is in sight before the count changes on it.
void ChestKeysPanel::OnUpdateKeysCount(const Amounts&) {
    Show();
    // With a fade of 0.3 s the numbers change at 0.6 s, when the panel has been fully visible for
    // 0.3 s. The counts are read from the save at that moment, so keys gained during the wait are
    // included.
    After(2 * _settings->KeysAppearTime,
          [this] { UpdateKeysText(SaveSystem::Data().Chests.Keys); });
}

void ChestKeysPanel::UpdateKeysText(const Amounts& amounts) {
    for (size_t rarity = 0; rarity < amounts.size(); ++rarity) {
        if (amounts[rarity] == _lastAmounts[rarity]) {
            continue;
        }
        ui::Text& text = *_keysAmount[rarity];
        text.SetText(std::to_string(amounts[rarity]));
        // A punch cut short can leave the text at an odd size, so the scale is reset before the
        // next one starts.
        Tween::Kill(text);
        text.SetLocalScale(Vec3(1));
        Tween::Punch(*this, text, PunchAmount, PunchTime);
    }
    _lastAmounts = amounts;
}

void ChestKeysPanel::Show() {
    Tween::Kill(*_canvasGroup);
    // Drops a hide still pending from an earlier showing, which would otherwise cut this one
    // short.
    _hiding.Stop();
    Tween::Fade(*this, *_canvasGroup, 1, _settings->KeysAppearTime).Then([this] {
        _hiding = After(_settings->KeysShowTime, [this] { Hide(); });
    });
}

void ChestKeysPanel::Hide() {
    Tween::Kill(*_canvasGroup);
    Tween::Fade(*this, *_canvasGroup, 0, _settings->KeysAppearTime);
}
