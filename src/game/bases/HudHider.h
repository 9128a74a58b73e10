#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Node.h"

// Takes the group it is attached to off the screen while a station or the currency shop is open.
// Requests nest: two opened need two closed.
class HudHider final : public Component {
public:
    explicit HudHider(ui::Group& group) : _canvasGroup(group) {}

private:
    void OnEnable() override;
    void Count(int change);

    Ref<ui::Group> _canvasGroup;
    int _hideCallCounter = 0;
};
