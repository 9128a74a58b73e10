#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"

// The frame of the HUD: the pause button, the version label and the short "saved" notice. It takes
// the HUD away while the pause menu is open.
class GameUI final : public Component {
public:
    static constexpr float AnimationTime = 0.3f;
    static constexpr float SaveMessageDelay = 1;

    // The pause button and the notice go on `hud`. All the canvases go while the game is paused.
    static void Build(Object& scene, ui::Canvas& hud, std::initializer_list<ui::Canvas*> others);

private:
    void OnEnable() override;
    void Start() override;
    void ShowPauseButton(bool isShown);
    void ShowHud(bool isShown);
    void ShowSaveMessage(bool isNoticed);

    Ref<ui::Canvas> _gameUICanvas;
    std::vector<Ref<ui::Canvas>> _otherCanvases;
    Ref<ui::Button> _pauseButton;
    Ref<ui::Text> _appVersion;
    Ref<ui::Panel> _savePanelBack;
    Ref<ui::Text> _savePanelText;
    Ref<ui::Text> _savePanelMark;
    float _savePanelBackAlpha = 1;
    float _savePanelTextAlpha = 1;
    bool _isSaveMessageShowed = false;
    bool _isMiniGameOpen = false;
};
