#pragma once

#include "engine/ui/Layouts.h"
#include "game/bases/MiniGameUI.h"
#include "game/places/outside/OutsideDecorSettings.h"
#include "game/places/outside/OutsideDecorUIOptionButton.h"
#include "game/records/PlaceRecords.h"

// A tab of the decor window: one kind of decor.
struct OutsideDecorUICategoryButton {
    Ref<ui::Button> Button;
    Ref<ui::Text> Text;
    // The key of its label.
    std::string LocalCode;
    Ref<ui::Panel> Outline;
};

// The decor window: a tab for each kind, and a card for each of its looks. A tap on a card shows
// that look on the yard, and one that is owned becomes the chosen look.
class OutsideDecorMiniGameUI final : public MiniGameUI {
public:
    static constexpr float PunchTime = 0.4f;

    static OutsideDecorMiniGameUI& Build(ui::Canvas& canvas, SceneNames scene);

    // Opens on the first kind, and tells the station which view to take.
    void Open();
    OutsideDecorTypes CurrentCategory() const { return static_cast<OutsideDecorTypes>(_current); }

private:
    void OnEnable() override;
    void OnExitButtonClicked() override;

    const OutsideDecorSettingsSO* CurrentSettings() const;
    OutsideDecorTypeSaveData& CurrentRecord() const;
    void OnCategoryClick(int category);
    void ShowOutlines();
    void UpdateOptions();
    void OnOptionClick(int option);
    void OnBuyClick(int option);
    void Unlock(int option);

    SceneNames _scene = SceneNames::Game;
    std::vector<OutsideDecorUICategoryButton> _categoryButtons;
    Ref<ui::Text> _header;
    Ref<ui::Node> _optionsContainer;
    Ref<ui::ScrollView> _optionsList;
    int _current = 0;
    int _focus = 0;
    bool _takesInput = true;
};
