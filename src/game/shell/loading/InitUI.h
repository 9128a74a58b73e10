#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "game/foundation/Roles.h"
#include "game/shell/loading/TitlePicture.h"

// The loading screen. Every scene has its own, and the bar seems to run on from one into the next.
class InitUI final : public Component, public LoadingScreen {
public:
    static constexpr int TipsCount = 34;

    // It starts as the bare title picture.
    static InitUI& Build(Object& scene);

    // The location of its scene, which it shows as the scene comes in.
    void SetLocation(SceneNames location) { _location = location; }
    // Shows the saved location, which is the one that loads.
    void LoadGame();
    void EnterGameScene() override;
    void ExitGameScene(SceneNames target) override;
    bool IsCovering() const override { return _canvasGroup->IsInteractable(); }

private:
    // The boot scene's screen pictures the saved location from the first frame.
    void Start() override;
    void BuildProgress(ui::Node& parent);
    void Cover(SceneNames location);

    void Show();
    void Hide();
    void SetTips();

    Ref<ui::Group> _canvasGroup;
    Ref<TitlePicture> _picture;
    std::optional<SceneNames> _location;
    Ref<ui::Node> _progress;
    Ref<ui::Text> _loadingText;
    Ref<ui::Panel> _loadingFiller;
    std::string _tip1;
    std::string _tip2;
};
