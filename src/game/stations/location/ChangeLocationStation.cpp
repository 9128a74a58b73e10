#include "game/stations/location/ChangeLocationStation.h"

#include "engine/model/Model.h"
#include "game/events/Stations.h"
#include "game/services/ads/AdsSystem.h"
#include "game/stations/location/ChangeLocationUI.h"

namespace {

// On the board's name plank.
const StationSign Sign{
    .TextKey = "LocationStation_Sign", .At = Vec3{0, 2.25f, -0.04f}, .Size = {1.5f, 0.32f}};
// Where its camera looks from, in front of it.
const Vec3 CameraPoint{0, 1.7f, -3.2f};
const Vec3 CameraTarget{0, 1, 0};
constexpr float FinishDelay = 0.2f;
constexpr float SoundTail = 1;
constexpr float InterstitialDelay = 0.4f;
// After the finish, so that the finger that closed it cannot open it again.
constexpr float ColliderDelay = 1;

}  // namespace

ChangeLocationStation& ChangeLocationStation::Build(Object& object) {
    auto& station = object.Attach<ChangeLocationStation>();
    station._body = station.TakeBody(
        StationBody::Build(object, Model::Named("location_station"), nullptr, Sign));
    station.AddCamera(object, "Camera", CameraPoint, object.Position() + CameraTarget);
    return station;
}

bool ChangeLocationStation::TryToEnterMiniGame() {
    EnterMiniGameSetup();
    return true;
}

void ChangeLocationStation::EnterMiniGameSetup() {
    MiniGame::EnterMiniGameSetup();
    events::ChangeLocationStation::OnEnterChangeLocationStation.Raise();
}

void ChangeLocationStation::OnExitButtonClicked() {
    if (_leaving.IsRunning()) {
        return;
    }
    // Nothing is saved on leaving: whatever was bought has been saved already.
    _leaving = AfterReal(FinishDelay, [this] {
        FinishMiniGame(false, SoundTail);
        AfterReal(ColliderDelay, [this] { ActivateInteractionCollider(); });
        AfterReal(InterstitialDelay, [] {
            AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnExitChangeLocation);
        });
    });
}

MiniGameUI* ChangeLocationStation::BuildUI(ui::Canvas& canvas) {
    return &ChangeLocationUI::Build(canvas);
}
