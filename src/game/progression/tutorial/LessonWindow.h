#pragma once

#include "engine/ui/Controls.h"
#include "game/bases/Window.h"
#include "game/progression/tutorial/TutorialSettings.h"

// The tutorial's window of one lesson, closed with its button.
class LessonWindow final : public Window {
public:
    static LessonWindow& Build(ui::Node& canvas);

    // Ignored while it is open.
    void Init(const TutorialStateSetting& setting);
    void OnOKButtonClick();
    bool IsOpen() const { return _isActive; }

private:
    void OnEnable() override;

    Ref<ui::Text> _headerText;
    Ref<ui::Button> _button;
    bool _isActive = false;
};
