#pragma once

#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "game/records/DrillingRigSaveData.h"

// The words over the rig, which turn to face the player: what it waits for, and while it is
// being repaired, the stage and the time left.
class DrillingRigWorldPlaceUI final : public Component {
public:
    static constexpr float FadeTime = 0.2f;

    // At that height over the station.
    static DrillingRigWorldPlaceUI& Build(Object& station, float height);

    void Show();
    void Hide();
    void UpdateState(DrillingRigStates state);
    void UpdateRepairState(const DrillingRigSaveData& data);

    const std::string& StatusText() const { return _statusText; }
    const std::string& StageText() const { return _stageText; }
    const std::string& TimerText() const { return _timerText; }
    bool IsShown() const { return _alpha > 0; }

private:
    void Start() override;
    Routine LookRoutine();
    void SetAlpha(float alpha);
    void FadeTo(float alpha);

    Ref<TextMesh> _status;
    Ref<TextMesh> _stage;
    Ref<TextMesh> _timer;
    Ref<Object> _timerContainer;
    Ref<Object> _fill;
    std::string _statusText;
    std::string _stageText;
    std::string _timerText;
    std::string _stagePrefix;
    DrillingRigStates _lastState = DrillingRigStates::ActiveDrilling;
    TaskHandle _looking;
    TaskHandle _fading;
    float _alpha = 0;
    // Over the station, where the label stands when nothing on the screen is in its way.
    float _height = 0;
};
