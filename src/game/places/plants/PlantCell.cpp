#include "game/places/plants/PlantCell.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/events/Places.h"
#include "game/foundation/SaveSystem.h"
#include "game/places/plants/PlantCellMiniGameUI.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/widgets/Pieces.h"

namespace raised = events::PlantCell;

namespace {

const Vec3 EffectAt{0, 0.5f, 0};

const PlantSettings& Settings() {
    return Assets::Settings<PlantSettings>();
}

}  // namespace

PlantCell& PlantCell::Build(Object& parent, SceneNames scene, int cellNumber) {
    const PlantSettings& settings = Settings();
    Object& object = parent.AddChild(fmt::format("PlantCell{}", cellNumber + 1),
                                     ClampedAt(settings.Beds, cellNumber));
    object.SetLayer(Layer::Interactive);
    auto& cell = object.Attach<PlantCell>(scene, cellNumber);
    Object& ground = object.AddChild("Ground");
    ground.SetLayer(Layer::Default);
    cell._ground = ground.Attach<MeshRenderer>(*settings.Bed);
    for (const ModelBlocker& blocker : settings.Bed->Blockers) {
        ground.AddChild("Blocker", blocker.At).Attach<Collider>(Shape::Box(blocker.Box));
    }
    cell._spawnPoint = object.AddChild("SpawnPoint");
    cell._spawnPoint->SetLayer(Layer::Default);
    cell._waterEffect = object.AddChild("Watering", EffectAt).Attach<ParticleSystem>("plant_water");
    cell._fertilizeEffect =
        object.AddChild("Fertilizing", EffectAt).Attach<ParticleSystem>("plant_fertilize");
    cell._gaze = object.Attach<Collider>(Shape::Box(Vec3(1)), Collider::Kind::Passable);
    cell._interactionCollider = *cell._gaze;
    cell._outline = Outline::OfStation(object);
    cell.UpdateCollider(PlantGrowStates::Free);
    return cell;
}

PlantCellData& PlantCell::Record() const {
    return SaveSystem::Data().Plants.GetCellData(_scene, _cellNumber);
}

InteractionTypes PlantCell::GetInteractionType() const {
    if (!_plant) {
        return InteractionTypes::PlantSeed;
    }
    if (_plant->IsCompleted()) {
        return InteractionTypes::CollectPlant;
    }
    return _plant->IsActiveGrowing() ? InteractionTypes::Fertilize : InteractionTypes::PourPlant;
}

PriceData PlantCell::GetPourPrice() const {
    return _plant ? _plant->PourPrice() : PriceData{.Price = 1};
}

bool PlantCell::IsRewardedToComplete() const {
    return _plant && Settings().System.FinishesStage(_plant->TimeToGrow());
}

int PlantCell::RewardedPercent() const {
    return Settings().System.RewardedPercent;
}

std::string PlantCell::GetCursorText() const {
    return _plant ? _plant->Name() : Localize("Cursor_Plant_Empty");
}

Prompt PlantCell::GetPrompt() const {
    Prompt prompt{.Action = GetInteractionType(), .CursorText = GetCursorText()};
    if (prompt.Action == InteractionTypes::PourPlant) {
        prompt.PriceText = PriceTextOf(GetPourPrice());
    } else if (prompt.Action == InteractionTypes::Fertilize) {
        prompt.AdText = IsRewardedToComplete() ? Localize("Interaction_GrowTime_Finish")
                                               : fmt::format("-{}% {}", RewardedPercent(),
                                                             Localize("Interaction_GrowTime"));
    }
    return prompt;
}

bool PlantCell::TryToEnterMiniGame() {
    if (IsEntered()) {
        return false;
    }
    if (!_plant) {
        if (!SaveSystem::Data().Plants.HaveAnySeeds()) {
            raised::OnDontHaveAnySeeds.Raise();
            return false;
        }
        EnterMiniGameSetup();
        return true;
    }
    if (_plant->IsCompleted()) {
        Collect();
    } else if (_plant->IsActiveGrowing()) {
        if (AdsSystem* ads = AdsSystem::Instance()) {
            Ref<PlantCell> self = *this;
            ads->TryToShowRewarded(RewardedPlacementTypes::Fertilize, [self] {
                if (self) {
                    self->Fertilize();
                }
            });
        }
    } else {
        const PriceData price = _plant->PourPrice();
        if (SaveSystem::Resources().TryToRemoveCurrency(price)) {
            Pour();
            SoundSystem::TryToBuy();
            ClickFeedback(TapticTypes::Light);
        } else {
            raised::OnNotEnoughCurrency.Raise(price.CurrencyType);
        }
    }
    return false;
}

void PlantCell::EnterMiniGameSetup() {
    MiniGame::EnterMiniGameSetup();
    raised::OnEnterPlantCell.Raise();
    _seedChoice = events::PlantSeedPanel::OnPlantButtonClicked.Subscribe([this](PlantTypes type) {
        PlantSeed(type);
        OnExitButtonClicked();
    });
}

MiniGameUI* PlantCell::BuildUI(ui::Canvas& canvas) {
    return &PlantCellMiniGameUI::Build(canvas);
}

void PlantCell::OnExitButtonClicked() {
    _seedChoice = {};
    FinishMiniGame(true, SoundTail);
}

Plant& PlantCell::SpawnPlant(PlantTypes type) {
    const PlantSettingSO* settings = Settings().List.Find(type);
    _plant = Plant::Build(*_spawnPoint, settings ? *settings : Settings().List.Plants.front());
    _plant->Owner().Wake();
    return *_plant;
}

void PlantCell::PlantSeed(PlantTypes type) {
    if (_plant || SaveSystem::Data().Plants.Seeds[IndexOf(type)] <= 0) {
        return;
    }
    Log::Info("Planting in {}, bed {}: {}", NameOf(_scene), _cellNumber + 1, NameOf(type));
    SaveSystem::Data().Plants.PlantSeed(_scene, _cellNumber, type);
    SpawnPlant(type).Setup(Record());
    UpdateGround(Record().State);
    raised::OnPlantSeed.Raise(type);
    _gaze->SetEnabled(true);
}

// Bought: the stage starts at once, and is kept a moment later.
void PlantCell::Pour() {
    PlantCellData& record = Record();
    record.State = PlantGrowStates::Growing;
    _plant->Pour(record);
    UpdatePlantState(record);
    _waterEffect->Play();
    After(GroundDelay, [this] { UpdateGround(Record().State); });
    SoundSystem::PlaySound(Settings().Pour);
    if (record.Level > 0) {
        AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnPourPlant);
    } else {
        raised::OnFirstPour.Raise();
    }
    SaveLater();
}

// The reward may come after the stage has ended; it is then kept for nothing.
void PlantCell::Fertilize() {
    PlantCellData& record = Record();
    if (!record.Fertilize(static_cast<float>(Settings().System.RewardedToCompleteSeconds))) {
        return;
    }
    if (_plant) {
        _plant->UpdatePlantState(record);
    }
    _fertilizeEffect->Play();
    SoundSystem::PlaySound(Settings().Fertilize);
    After(GroundDelay, [this] { UpdateGround(Record().State); });
    SaveLater();
    raised::OnFertilize.Raise();
}

void PlantCell::Collect() {
    _gaze->SetEnabled(false);
    const PlantTypes type = _plant->Type();
    Record().Collect();
    _plant->Collect();
    Ref<Object> plant = _plant->Owner();
    _plant = nullptr;
    After(DestroyDelay, [plant] {
        if (plant) {
            plant->Destroy();
        }
    });
    raised::OnPlantCollect.Raise(type);
    SoundSystem::PlaySound(Settings().Collect);
    AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnCollectPlant);
    UpdateGround(PlantGrowStates::Free);
    UpdateCollider(PlantGrowStates::Free);
    After(SoundTail, [this] { _gaze->SetEnabled(true); });
    SaveLater();
}

void PlantCell::LoadPlant(PlantCellData& data) {
    if (_plant) {
        return;
    }
    SpawnPlant(data.Type).Load(data);
    UpdateGround(data.State);
    UpdateCollider(data.State);
}

void PlantCell::UpdatePlantState(PlantCellData& data) {
    if (!_plant) {
        return;
    }
    _plant->UpdatePlantState(data);
    UpdateGround(data.State);
    UpdateCollider(data.State);
}

void PlantCell::UpdatePlantTimer(PlantCellData& data) {
    if (_plant) {
        _plant->SetupTimer(data);
    }
    SoundSystem::PlaySound(Settings().Upgrade);
}

void PlantCell::UpdateGround(PlantGrowStates state) {
    if (state == _shownGround) {
        return;
    }
    _shownGround = state;
    const PlantSettings& settings = Settings();
    switch (state) {
        case PlantGrowStates::Growing:
            _ground->Show(*settings.WetBed);
            break;
        case PlantGrowStates::GrowingFertilized:
            _ground->Show(*settings.FertilizedBed);
            break;
        default:
            _ground->Show(*settings.Bed);
    }
}

void PlantCell::UpdateCollider(PlantGrowStates state) {
    const Vec3 size =
        state == PlantGrowStates::Completed ? Settings().Reach.Finished : Settings().Reach.Start;
    _gaze->SetShape(Shape::Capsule(size.y, size.z, {0, size.x, 0}));
}

void PlantCell::SaveLater() {
    After(SaveDelay, [] { SaveSystem::Save(false); });
}
