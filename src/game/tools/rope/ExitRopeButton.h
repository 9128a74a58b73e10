#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"

// The button that starts the ride up. It is there while there is a rope and no station is open.
class ExitRopeButton final : public Component {
public:
    static void Build(ui::Node& hud);

private:
    void OnEnable() override;
    void Set(bool& condition, bool value);

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Button> _button;
    bool _hasRope = false;
    bool _isStationOpen = false;
};
