#include "game/places/rig/DrillingRigWorldPlaceUI.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "engine/model/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Screen.h"
#include "game/common/GlobalConstants.h"
#include "game/common/GlobalFunctions.h"
#include "game/player/PlayerManager.h"
#include "game/widgets/Theme.h"

namespace {

constexpr float LookRetry = 0.1f;
const Vec2 StatusBox{2.4f, 0.3f};
const Vec2 StageBox{2.4f, 0.22f};
const Vec2 TimerBox{1.6f, 0.22f};
constexpr float StageAt = -0.28f;
constexpr float BarAt = -0.52f;
constexpr float TimerAt = -0.76f;
// Of the bar's trough, which its fill starts at the left end of.
constexpr float BarWidth = 1.5f;
// The HUD's top bars and the warnings under them take this much of the top of the screen, in
// interface units.
constexpr float TopBarsRoom = 170;
// The label comes down to stay below them, but no further than this, which keeps its last line
// over the machine's roof.
constexpr float LowestDrop = 0.55f;

TextStyle LabelStyle(float height) {
    return {.Size = height, .MinSize = height / 2, .Tint = Colors::White, .Outline = Theme::Brown};
}

// How far a label whose top line reaches `top` must come down to stand below the HUD's top bars
// on the screen.
float DropBelowBars(Vec3 top) {
    const Camera* camera = Camera::First();
    if (!camera) {
        return 0;
    }
    const ui::Screen& screen = ui::Screen::Get();
    const Vec2 pixels(screen.Pixels());
    const Mat4 toClip = camera->ViewProjection(pixels.x / pixels.y);
    const float highest = 1 - 2 * TopBarsRoom / screen.Size().y;
    const auto isClear = [&](float drop) {
        const Vec4 clip = toClip * Vec4(top - Vec3(0, drop, 0), 1);
        return clip.w <= 0 || clip.y / clip.w <= highest;
    };
    if (isClear(0)) {
        return 0;
    }
    if (!isClear(LowestDrop)) {
        return LowestDrop;
    }
    // The screen height falls with the drop, so halving finds the least that is enough.
    float low = 0;
    float high = LowestDrop;
    for (int step = 0; step < 12; ++step) {
        const float middle = (low + high) / 2;
        (isClear(middle) ? high : low) = middle;
    }
    return high;
}

void Write(TextMesh& mesh, std::string_view text, Vec2 box) {
    mesh.Layout = LayOutText(text, box, mesh.Style);
}

TextMesh& AddText(Object& parent, const char* name, float y, Vec2 box) {
    return parent.AddChild(name, {0, y, 0}).Attach<TextMesh>("", box, LabelStyle(box.y));
}

}  // namespace

DrillingRigWorldPlaceUI& DrillingRigWorldPlaceUI::Build(Object& station, float height) {
    Object& object = station.AddChild("WorldPlaceUI", {0, height, 0});
    auto& label = object.Attach<DrillingRigWorldPlaceUI>();
    label._status = AddText(object, "Status", 0, StatusBox);
    label._stage = AddText(object, "Stage", StageAt, StageBox);
    Object& timer = object.AddChild("Timer", {0, BarAt, 0});
    timer.Attach<MeshRenderer>(Model::Named("rig_timer_trough")).CastsShadow = false;
    Object& fill = timer.AddChild("Fill", {-BarWidth / 2, 0, -0.02f});
    fill.Attach<MeshRenderer>(Model::Named("rig_timer_fill")).CastsShadow = false;
    label._fill = fill;
    label._timerContainer = timer;
    label._timer = AddText(object, "TimerText", TimerAt, TimerBox);
    label._height = height;
    label.SetAlpha(0);
    return label;
}

void DrillingRigWorldPlaceUI::Start() {
    _stagePrefix = Localize("DrillingRigUI_Stage");
}

void DrillingRigWorldPlaceUI::UpdateState(DrillingRigStates state) {
    if (state == _lastState) {
        return;
    }
    _lastState = state;
    _statusText = Localize(std::string("DrillingRigState_") + std::string(NameOf(state)));
    Write(*_status, _statusText, StatusBox);
    _stageText.clear();
    Write(*_stage, _stageText, StageBox);
    _timerText.clear();
    Write(*_timer, _timerText, TimerBox);
    _timerContainer->SetActive(state == DrillingRigStates::RepairIsActive && IsShown());
    if (state == DrillingRigStates::ActiveDrilling) {
        Hide();
    }
}

void DrillingRigWorldPlaceUI::UpdateRepairState(const DrillingRigSaveData& data) {
    _stageText = fmt::format("{} {}/{}", _stagePrefix, data.RepairLevel + 1,
                             GlobalConstants::DrillingRigRepairLevels);
    Write(*_stage, _stageText, StageBox);
    const float done = data.TargetTimer > 0 ? static_cast<float>(data.RepairTimer) /
                                                  static_cast<float>(data.TargetTimer)
                                            : 1;
    // The bar empties as the time runs out.
    _fill->SetLocalScale({std::max(1 - done, 0.001f), 1, 1});
    _timerText = GlobalFunctions::GetFormattedTimeStringHHMMSS(data.TargetTimer - data.RepairTimer);
    Write(*_timer, _timerText, TimerBox);
}

void DrillingRigWorldPlaceUI::Show() {
    _looking.Stop();
    _fading.Stop();
    if (_lastState == DrillingRigStates::ActiveDrilling) {
        return;
    }
    FadeTo(1);
    _looking = Run(LookRoutine());
}

void DrillingRigWorldPlaceUI::Hide() {
    FadeTo(0);
    _looking.Stop();
}

void DrillingRigWorldPlaceUI::FadeTo(float alpha) {
    _fading.Stop();
    _fading =
        Tween::Value(*this, _alpha, alpha, FadeTime, [this](float value) { SetAlpha(value); });
}

// Out of sight, the words are not drawn at all.
void DrillingRigWorldPlaceUI::SetAlpha(float alpha) {
    _alpha = alpha;
    for (TextMesh* text : {_status.Get(), _stage.Get(), _timer.Get()}) {
        text->Style.Tint = Colors::White.WithAlpha(alpha);
        text->Style.Outline = Theme::Brown.WithAlpha(alpha);
        text->Owner().SetActive(alpha > 0);
    }
    _timerContainer->SetActive(alpha > 0.5f && _lastState == DrillingRigStates::RepairIsActive);
}

// Writing in the world reads from its -Z side, so the label turns its back on the player.
Routine DrillingRigWorldPlaceUI::LookRoutine() {
    while (!PlayerManager::Instance()) {
        co_await Seconds(LookRetry);
    }
    while (PlayerManager::Instance()) {
        const Vec3 towards =
            PlayerManager::Instance()->Points().CameraPoint->Position() - Owner().Position();
        const float yaw = glm::degrees(std::atan2(towards.x, towards.z));
        Owner().SetEuler({0, yaw + 180, 0});
        const Vec3 top = Owner().Parent()->Position() + Vec3(0, _height + StatusBox.y / 2, 0);
        Owner().SetLocalPosition({0, _height - DropBelowBars(top), 0});
        co_await NextFrame();
    }
}
