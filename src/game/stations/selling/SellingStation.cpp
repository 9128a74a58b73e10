/*
 * Puts the selling stall into the world and runs a visit to it. Build makes the model, its
 * blockers, the sign, the collider that the gaze meets and a camera that stays off at first.
 * Entering sets up the mini game and BuildUI supplies its window; leaving saves, announces the
 * exit and finishes after short delays, with an ad request at the end.
 */
#include "game/stations/selling/SellingStation.h"

#include "engine/assets/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/events/Stations.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/widgets/Theme.h"

namespace raised = events::SellingStation;

namespace {

constexpr float ExitDelay = 0.2f;
constexpr float SoundTail = 1;
constexpr float InterstitialDelay = 0.4f;
const Vec3 SignAt{0, 3.45f, 0.47f};
const Vec2 SignSize{2.2f, 0.46f};
// The counter, as the gaze meets it.
const Vec3 CounterSize{3.7f, 2.6f, 1.9f};
const Vec3 CounterAt{0, 1.3f, -0.1f};

}  // namespace

SellingStation& SellingStation::Build(Object& spot) {
    Object& object = spot.AddChild("SellingStation");
    object.SetLayer(Layer::Interactive);
    const Model& model = Model::Named("selling_stall");
    Object& look = object.AddChild("Model");
    look.SetLayer(Layer::Default);
    look.Attach<MeshRenderer>(model);
    for (const ModelBlocker& blocker : model.Blockers) {
        look.AddChild("Blocker", blocker.At).Attach<Collider>(Shape::Box(blocker.Box));
    }
    const TextStyle style{.Size = SignSize.y, .MinSize = SignSize.y / 3, .Outline = Theme::Brown};
    look.AddChild("Sign", SignAt).Attach<TextMesh>(Localize("Sign_Sell"), SignSize, style);

    auto& station = object.Attach<SellingStation>();
    station._interactionCollider =
        object.Attach<Collider>(Shape::Box(CounterSize, CounterAt), Collider::Kind::Passable);
    station._outline = Outline::OfStation(object, 3);
    station._camera = object.AddChild("SellCamera", {0.6f, 2.1f, -3.6f}).Attach<VirtualCamera>();
    station._camera->Owner().LookAt(object.Position() + Vec3(0, 1.1f, 0));
    station._camera->SetEnabled(false);
    return station;
}

// Refuses while a visit is still on. Clearing the flag makes the exit button work again after the
// last visit.
bool SellingStation::TryToEnterMiniGame() {
    if (IsEntered()) {
        return false;
    }
    _isLeaving = false;
    EnterMiniGameSetup();
    raised::OnEnterSellingStation.Raise();
    return true;
}

MiniGameUI* SellingStation::BuildUI(ui::Canvas& canvas) {
    _window = SellingUI::Build(canvas);
    return _window.Get();
}

void SellingStation::OnExitButtonClicked() {
    // The visit goes on for a moment after the press, so a second press in that time would save,
    // announce and finish twice.
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    // Progress is not saved from here while the tutorial runs.
    if (!TutorialStatus::IsRunning()) {
        SaveSystem::Save(false);
    }
    raised::OnExitSellingStation.Raise();
    // Counted from the press, the visit ends after 0.2 seconds and the ad is asked for 0.4 later,
    // at 0.6.
    AfterReal(ExitDelay, [this] {
        FinishMiniGame(true, SoundTail);
        AfterReal(InterstitialDelay,
                  [] { AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnExitSell); });
    });
}
