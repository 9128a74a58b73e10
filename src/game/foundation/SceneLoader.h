#pragma once

#include "engine/scene/Component.h"

// Leaves the boot scene for the saved location, once consent is settled.
class SceneLoader final : public Component {
private:
    void OnEnable() override;
    Routine LoadSavedLocation();
};
