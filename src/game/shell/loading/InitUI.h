#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "game/foundation/Roles.h"

// The loading screen. Every scene has its own, and the bar seems to run on from one into the next.
class InitUI final : public Component, public LoadingScreen {
public:
    static constexpr int TipsCount = 34;

    // It starts as the bare title picture.
    static InitUI& Build(Object& scene);

    void LoadGame();
    void EnterGameScene() override;
    void ExitGameScene() override;
    bool IsCovering() const override { return _canvasGroup->IsInteractable(); }

private:
    void BuildProgress(ui::Node& parent);

    void Show();
    void Hide();
    void SetTips();

    Ref<ui::Group> _canvasGroup;
    Ref<Object> _titleStage;
    Ref<ui::Node> _progress;
    Ref<ui::Text> _loadingText;
    Ref<ui::Panel> _loadingFiller;
    std::string _tip1;
    std::string _tip2;
};
