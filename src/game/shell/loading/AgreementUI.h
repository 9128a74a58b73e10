#pragma once

#include "game/shell/loading/InitUI.h"

// Asks for consent on the very first launch, and on every launch says when the game may load.
class AgreementUI final : public Component {
public:
    static void Build(Object& scene, InitUI& loadingScreen);

private:
    void OnEnable() override;
    void Start() override;
    void OnFTUEButtonClick(int choice);
    void LoadGame();

    Ref<InitUI> _initUI;
    Ref<ui::Node> _ftuePanel;
    Ref<ui::Text> _header;
    Ref<ui::Text> _description;
    Ref<ui::Button> _acceptButton;
    Ref<ui::Text> _acceptText;
};
