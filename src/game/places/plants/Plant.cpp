#include "game/places/plants/Plant.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "game/common/GlobalFunctions.h"
#include "game/events/Places.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/PlayerManager.h"
#include "game/widgets/Theme.h"

namespace raised = events::Plant;

namespace {

// The countdown over a growing plant, in metres.
const Vec3 TimerAt{0, 1.1f, 0};
const Vec2 TimerBox{0.8f, 0.17f};
constexpr float BarWidth = 0.7f;
const Vec3 BarAt{0, -0.14f, 0};
const Vec3 FertilizeSignAt{0.42f, 0.55f, 0};
// Squared: closer than this the produce is not pushed away from the eye.
constexpr float PushMinimum = 1e-5f;
constexpr float PushSpeed = 0.01f;

const PlantSettings& Settings() {
    return Assets::Settings<PlantSettings>();
}

TextStyle TimerStyle() {
    return TextStyle{.Size = TimerBox.y, .MinSize = TimerBox.y / 2, .Outline = Theme::Brown}.Tinted(
        Colors::White);
}

}  // namespace

Plant& Plant::Build(Object& parent, const PlantSettingSO& settings) {
    Object& object = parent.AddChild(std::string("Plant") + std::string(NameOf(settings.Type)));
    auto& plant = object.Attach<Plant>();
    plant._settings = &settings;
    plant._model = object.AddChild("Model");
    plant._stage = plant._model->Attach<MeshRenderer>(settings.GetStageModel(0));
    Object& timer = object.AddChild("Timer", TimerAt);
    plant._timerCanvas = timer;
    plant._timerText = timer.Attach<TextMesh>("", TimerBox, TimerStyle());
    Object& bar = timer.AddChild("Bar", BarAt);
    bar.Attach<MeshRenderer>(Model::Named("plant_timer_back")).CastsShadow = false;
    Object& fill = bar.AddChild("Fill", {-BarWidth / 2, 0, -0.012f});
    fill.Attach<MeshRenderer>(Model::Named("plant_timer_fill")).CastsShadow = false;
    plant._timerFill = fill;
    Object& sign = object.AddChild("FertilizeEffect", FertilizeSignAt);
    sign.Attach<MeshRenderer>(*Settings().FertilizeSign).CastsShadow = false;
    sign.SetActive(false);
    plant._fertilizeEffect = sign;
    return plant;
}

void Plant::Setup(PlantCellData& data) {
    _data = data;
    SetupTimer(data);
    UpdatePlantState(data);
    UpdateStageModel(data.Level);
    ShowTimer(data.IsActiveGrowing());
    CheckFertilizeEffect();
}

void Plant::SetupTimer(PlantCellData& data) const {
    data.Timer = _settings->GetStageTimer(data.Level);
}

void Plant::Load(PlantCellData& data) {
    _data = data;
    ShowTimer(data.IsActiveGrowing());
    UpdatePlantState(data);
}

void Plant::Pour(PlantCellData& data) {
    ShowTimer(true);
    SetupTimer(data);
    _data = data;
    CheckFertilizeEffect();
}

void Plant::UpdatePlantState(PlantCellData& data) {
    _data = data;
    const float stageTime = _settings->GetStageTimer(data.Level);
    const float fill = stageTime > 0 ? Clamp01(data.Timer / stageTime) : 0;
    _timerFill->SetLocalScale({std::max(fill, 0.001f), 1, 1});
    // The stage's time runs faster for a fertilized bed and a quicker garden; what the timer
    // shows is what is left at that pace, so that halving it shows as half.
    const int pace = std::max(data.Speed * SaveSystem::Data().Plants.GrowSpeedCoefficient, 1);
    const std::string time = GlobalFunctions::GetFormattedTimeStringMMSS(
        RoundToInt(std::max(data.Timer, 0.0f) / static_cast<float>(pace)));
    if (time != _shownTime) {
        _shownTime = time;
        _timerText->Layout = LayOutText(time, TimerBox, _timerText->Style);
    }
    ShowTimer(data.IsActiveGrowing());
    UpdateStageModel(data.Level);
    if (data.State == PlantGrowStates::Completed && _produce.empty()) {
        SpawnProduce();
    }
    CheckFertilizeEffect();
}

void Plant::ShowTimer(bool isShown) {
    if (isShown != _isTimerShown) {
        _isTimerShown = isShown;
        _timerCanvas->SetActive(isShown);
    }
}

// A grown plant keeps the model of its last stage.
void Plant::UpdateStageModel(int level) {
    if (level == _shownLevel) {
        return;
    }
    _shownLevel = level;
    Tween::Kill(*_model);
    const Model& model = _settings->GetStageModel(level);
    if (level > 0) {
        Tween::Scale(*this, *_model, Vec3(ScaleUp), ScaleTime).Then([this, &model] {
            _stage->Show(model);
            Tween::Scale(*this, *_model, Vec3(1), ScaleTime);
        });
    } else {
        _model->SetLocalScale(Vec3(1));
        Tween::Punch(*this, *_model, Punch, ScaleTime);
        _stage->Show(model);
    }
}

void Plant::CheckFertilizeEffect() {
    if (SaveSystem::Data().Plants.GrowSpeedCoefficient > 1 || _data.Speed > 1) {
        _fertilizeEffect->SetActive(true);
    }
}

void Plant::SpawnProduce() {
    for (const Vec3& point : _settings->ProducePoints) {
        Collectable& item = Collectable::Create(*_model, *_settings->Collectable);
        item.Owner().SetLocalPosition(point);
        _produce.emplace_back(item);
    }
}

void Plant::Collect() {
    _data.State = PlantGrowStates::Free;
    const PlayerManager* player = PlayerManager::Instance();
    std::vector<Collectable*> thrown;
    for (const Ref<Collectable>& item : _produce) {
        if (!item) {
            continue;
        }
        Object& object = item->Owner();
        object.SetParent(World::Get().Scene());
        object.SetLocalScale(Vec3(1));
        item->SetStatus(true);
        item->EnablePhysic(false);
        const Vec3 away = player ? object.Position() - player->VisionPoint() : Vec3(0);
        item->Nudge(SquaredLength(away) < PushMinimum ? Vec3(0) : glm::normalize(away) * PushSpeed);
        thrown.push_back(item.Get());
    }
    raised::OnSpawnPlantCollectables.Raise(thrown);
    _produce.clear();
}

std::string Plant::Name() const {
    const std::string name = _settings->GetLocalizedName();
    if (IsCompleted() || _data.Level >= GlobalConstants::MaxPlantLevel) {
        return name;
    }
    return fmt::format("{} - {} - {}", Localize(fmt::format("Cursor_Plant_Level_{}", _data.Level)),
                       name, PlantSettingSO::Levels[std::clamp(_data.Level, 0, 2)]);
}

// The countdown turns to face the player.
void Plant::LateUpdate() {
    const PlayerManager* player = PlayerManager::Instance();
    if (!_isTimerShown || !player) {
        return;
    }
    const Vec3 eye = player->Points().CameraPoint->Position();
    const Vec3 away = _timerCanvas->Position() - eye;
    if (away.x * away.x + away.z * away.z > PushMinimum) {
        _timerCanvas->LookAt(_timerCanvas->Position() + Vec3(away.x, 0, away.z));
    }
}
