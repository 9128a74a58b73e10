#pragma once

#include "game/records/SaveData.h"
#include "game/tools/throwables/Lamp.h"

// Keeps the lamps placed in a location with the save, and puts them back when it loads.
class LampsSaveHandler final : public Component {
public:
    explicit LampsSaveHandler(SceneNames scene) : _scene(scene) {}

    const std::vector<Ref<Lamp>>& Lamps() const { return _lamps; }

private:
    void OnEnable() override;
    void OnFinishLoading(SaveData& data);
    void OnPrepareToSave();
    void AddLamp(Lamp& lamp);
    void RemoveLamp(Lamp& lamp);

    SceneNames _scene;
    std::vector<Ref<Lamp>> _lamps;
};
