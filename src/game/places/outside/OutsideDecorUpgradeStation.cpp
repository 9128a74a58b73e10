#include "game/places/outside/OutsideDecorUpgradeStation.h"

#include "engine/assets/Assets.h"
#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/foundation/SaveSystem.h"

namespace raised = events::OutsideDecorUpgradeStation;

namespace {

const StationSign Sign{.TextKey = "OutsideDecor_Sign", .Size = {1.7f, 0.42f}};

}  // namespace

OutsideDecorUpgradeStation& OutsideDecorUpgradeStation::Build(Object& spot, Object& yard,
                                                              SceneNames scene) {
    const auto& settings = Assets::Settings<OutsideDecorSettings>();
    Object& object = spot.AddChild("OutsideDecorStation");
    auto& station = object.Attach<OutsideDecorUpgradeStation>(scene);
    station._body =
        station.TakeBody(StationBody::Build(object, *settings.StationModel, nullptr, Sign));
    Object& decor = yard.AddChild("OutsideDecor");
    for (const OutsideDecorPlace& place : settings.Places) {
        station._decorData.emplace_back(
            OutsideDecorData::Build(decor, place, settings.Decor.GetSettings(scene, place.Type)));
        Object& view = spot.AddChild("Camera" + std::string(NameOf(place.Type)));
        view.SetPosition(place.CameraAt);
        view.LookAt(place.CameraTarget);
        auto& camera = view.Attach<VirtualCamera>();
        camera.SetEnabled(false);
        station._decorCameras.emplace_back(camera);
    }
    return station;
}

void OutsideDecorUpgradeStation::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &OutsideDecorUpgradeStation::OnLoadSave);
    Listen(events::OutsideDecorMiniGameUI::OnChangeActiveCategory,
           &OutsideDecorUpgradeStation::OnChangeActiveCategory);
    Listen(events::OutsideDecorMiniGameUI::OnChangeActiveSkin,
           &OutsideDecorUpgradeStation::OnChangeActiveSkin);
}

void OutsideDecorUpgradeStation::OnLoadSave() {
    OutsideDecorSceneSaveData& record = SaveSystem::Data().OutsideDecor;
    for (const Ref<OutsideDecorData>& data : _decorData) {
        data->ApplySkin(record.GetTypeData(_scene, data->Type()).ChoosenOption);
    }
}

void OutsideDecorUpgradeStation::OnChangeActiveCategory(OutsideDecorTypes type) {
    for (int camera = 0; camera < std::ssize(_decorCameras); ++camera) {
        _decorCameras[camera]->SetEnabled(IsEntered() && camera == static_cast<int>(IndexOf(type)));
    }
}

void OutsideDecorUpgradeStation::OnChangeActiveSkin(OutsideDecorTypes type, int option) {
    ClampedAt(_decorData, static_cast<int>(IndexOf(type)))->ApplySkin(option);
}

bool OutsideDecorUpgradeStation::TryToEnterMiniGame() {
    if (IsEntered() || _leaving.IsRunning()) {
        return false;
    }
    EnterMiniGameSetup();
    return true;
}

void OutsideDecorUpgradeStation::EnterMiniGameSetup() {
    MiniGame::EnterMiniGameSetup();
    raised::OnEnterOutsideDecorStation.Raise();
    _window->Open();
}

MiniGameUI* OutsideDecorUpgradeStation::BuildUI(ui::Canvas& canvas) {
    _window = OutsideDecorMiniGameUI::Build(canvas, _scene);
    return _window.Get();
}

// Whatever was only tried on goes back to the chosen looks.
void OutsideDecorUpgradeStation::OnExitButtonClicked() {
    if (_leaving.IsRunning()) {
        return;
    }
    SaveSystem::Save(false);
    for (const Ref<VirtualCamera>& camera : _decorCameras) {
        camera->SetEnabled(false);
    }
    OnLoadSave();
    _window = nullptr;
    _leaving = AfterReal(FinishDelay, [this] {
        FinishMiniGame(false, SoundTail);
        raised::OnFinishOutsideDecorStation.Raise();
        After(ColliderDelay, [this] { ActivateInteractionCollider(); });
    });
}
