#pragma once

#include "engine/ui/Controls.h"

// A small card that says what something is, over the place in the world where it stands. It pops
// up for four seconds; a newer show keeps it up for its own four.
class DescriptionPanelUI final : public Component {
public:
    static constexpr float ShowTime = 4;
    // A hide that comes sooner after the last show than this belongs to an earlier show.
    static constexpr float HideGuard = 3.8f;
    static constexpr float PopTime = 0.3f;

    static DescriptionPanelUI& Build(ui::Node& hud);

    void ShowDescriptionPanel(Vec3 position, const std::string& description);
    void HideImmediately();

private:
    void LateUpdate() override;
    void Hide();

    Ref<ui::Node> _descriptionPanel;
    Ref<ui::Text> _descriptionText;
    Vec3 _position{0};
    float _startTime = 0;
    TaskHandle _scaling;
};
