/*
 * Stands the album in the house, stages a small scene high above the yard for looking at one find,
 * and runs a visit from entry to exit. Entering turns the stage's camera on and subscribes to the
 * events of the info and reward windows; these ask for a copy, turn it, drop it or claim the
 * reward, and the handlers here answer. Leaving undoes the entry and saves, then finishes the
 * visit and tries an interstitial after short waits.
 */
#include "game/treasure/album/CollectionAlbumStation.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/GlobalFunctions.h"
#include "game/events/Treasure.h"
#include "game/foundation/GameController.h"
#include "game/foundation/SaveSystem.h"
#include "game/foundation/Settings.h"
#include "game/services/ads/AdsSystem.h"

namespace raised = events::CollectionAlbumStation;

namespace {

// Counted from the exit click: the visit finishes 0.3 s in, and the interstitial is tried 0.7 s
// after that, so about 1 s in all.
constexpr float ExitDelay = 0.3f;
constexpr float SoundTail = 1;
constexpr float InterstitialDelay = 0.7f;
constexpr float InterstitialLead = 0.2f;
// Where the stand is, in the house, and where the preview is staged: high above the yard, where
// nothing else is, on a layer that only its camera sees.
const Vec3 StandAt{-1.75f, 0, -0.4f};
constexpr float StandYaw = 90;
const Vec3 StandSize{0.9f, 1.3f, 0.8f};
const Vec3 StageAt{0, 240, 0};
constexpr float PreviewDistance = 2.4f;
// The copy is scaled so that its largest side is this long.
constexpr float PreviewSize = 1.1f;
const Int2 PreviewPixels{640};

}  // namespace

CollectionAlbumStation::CollectionAlbumStation()
    : MiniGame(MiniGames::Album), _settings(Assets::Settings<CollectionsSettings>()) {}

// Puts together the stand that the player sees and walks into, and the preview stage. Both cameras
// are off when it returns.
CollectionAlbumStation& CollectionAlbumStation::Build(Object& spot) {
    Object& object = spot.AddChild("CollectionAlbumStation", StandAt);
    object.SetLocalEuler({0, StandYaw, 0});
    object.SetLayer(Layer::Interactive);
    Object& look = object.AddChild("Model");
    look.SetLayer(Layer::Default);
    const Model& model = Model::Named("album_stand");
    look.Attach<MeshRenderer>(model);
    for (const ModelBlocker& blocker : model.Blockers) {
        look.AddChild("Blocker", blocker.At).Attach<Collider>(Shape::Box(blocker.Box));
    }
    auto& station = object.Attach<CollectionAlbumStation>();
    // The box is raised by half its height, so it stands on the object's origin instead of being
    // sunk into it. It is passable; stopping the player is left to the model's blockers.
    station._interactionCollider = object.Attach<Collider>(
        Shape::Box(StandSize, {0, StandSize.y / 2, 0}), Collider::Kind::Passable);
    station._outline = Outline::OfStation(object, 3);
    station._camera = object.AddChild("AlbumCamera", {0, 1.9f, -1.2f}).Attach<VirtualCamera>();
    // The target is a world point 1.05 above the stand, so the stand has to be in its place before
    // this line.
    station._camera->Owner().LookAt(object.Position() + Vec3(0, 1.05f, 0));
    station._camera->SetEnabled(false);

    Object& stage = object.AddChild("AlbumPreviewStage");
    // A world position, unlike the local offset that AddChild takes, so the height does not depend
    // on where the stand is. Container, light and camera hang from the stage and keep their places
    // relative to each other.
    stage.SetPosition(StageAt);
    stage.SetLayer(Layer::Preview);
    station._renderObjectContainer = stage.AddChild("Container");
    auto& light = stage.AddChild("Light", {-1.2f, 1.6f, -2}).Attach<PointLight>();
    light.Intensity = 2.2f;
    light.Range = 8;
    auto& camera = stage.AddChild("Camera", {0, 0, -PreviewDistance}).Attach<Camera>();
    camera.Owner().LookAt(stage.Position());
    camera.Shows = {Layer::Preview};
    camera.Behind = Camera::Backdrop::Transparent;
    // At 2.4 away, 30 degrees take in about 1.29, a little more than the copy's largest side of
    // 1.1.
    camera.FieldOfView = 30;
    // Half the copy's diagonal is at most about 0.95, so however it is turned it lies between 1.45
    // and 3.35 from the camera, inside these two planes.
    camera.Near = 0.5f;
    camera.Far = 6;
    camera.Order = -1;
    // Shared with the window: BuildUI hands over this same texture, so whatever the camera draws
    // shows there.
    camera.Target = std::make_shared<RenderTexture>(PreviewPixels);
    camera.SetEnabled(false);
    station._renderCamera = camera;
    return station;
}

// A destroyed child can still be in the list, for instance while one find replaces another, so the
// first live one is taken.
Object* CollectionAlbumStation::PreviewCopy() const {
    for (const auto& child : _renderObjectContainer->Children()) {
        if (!child->IsDestroyed()) {
            return child.get();
        }
    }
    return nullptr;
}

bool CollectionAlbumStation::TryToEnterMiniGame() {
    if (IsEntered()) {
        return false;
    }
    EnterMiniGameSetup();
    return true;
}

void CollectionAlbumStation::EnterMiniGameSetup() {
    // Lowered on each entry, or the exit button would work for the first visit only.
    _isLeaving = false;
    MiniGame::EnterMiniGameSetup();
    _renderCamera->SetEnabled(true);
    raised::OnEnterCollectionAlbumStation.Raise();
    namespace info = events::CollectionAlbumInfoWindow;
    // Emptied before it is filled, so that no event is handled twice.
    _whileOpen.clear();
    _whileOpen.push_back(info::OnSpawnCollectionItem.Subscribe(
        [this](const CollectableSO& item) { OnSpawnRenderObject(item); }));
    _whileOpen.push_back(
        info::OnRotate.Subscribe([this](Vec3 delta) { OnRotateContainer(delta); }));
    _whileOpen.push_back(
        info::OnDestroyCollectionItem.Subscribe([this] { OnDestroyCollectionItem(); }));
    _whileOpen.push_back(events::CollectionCompleteWindow::OnGetRewardClick.Subscribe(
        [this](CollectionTypes type, int coefficient) { GetReward(type, coefficient); }));
}

MiniGameUI* CollectionAlbumStation::BuildUI(ui::Canvas& canvas) {
    _window = CollectionAlbumStationUI::Build(canvas, _renderCamera->Target);
    // Before it wakes, when it reads the record and may offer the reward.
    _window->SetReward(_settings.AlbumRewards.GetReward(GameController::CurrentScene()));
    return _window.Get();
}

MiniGameSoundSystem* CollectionAlbumStation::BuildSounds(Object& holder) {
    return &holder.Attach<CollectionAlbumStationSoundSystem>(holder.Attach<AudioSource>());
}

// A copy of the find, on the preview's layer, as large as any other, and seen from the front
// whichever way the player left the last one.
void CollectionAlbumStation::OnSpawnRenderObject(const CollectableSO& item) {
    // The old copy goes even if the new find has no model; the preview is then empty instead of
    // showing the previous find.
    OnDestroyCollectionItem();
    if (!item.Model) {
        return;
    }
    Object& copy = _renderObjectContainer->AddChild("Copy");
    copy.Attach<MeshRenderer>(*item.Model);
    const Vec3 size = item.Model->GetMesh()->Extent.Size();
    // The floor of 0.01 keeps a mesh without size from causing a division by zero. A mesh 2.2 long
    // gets the scale 1.1 / 2.2 = 0.5.
    const float largest = std::max({size.x, size.y, size.z, 0.01f});
    copy.SetLocalScale(Vec3(PreviewSize / largest));
    // Brings the mesh's centre to the container's origin, so that the copy turns about its middle.
    // A centre 1 up, at scale 0.5, moves the copy 0.5 down.
    copy.SetLocalPosition(-item.Model->GetMesh()->Extent.Center() * (PreviewSize / largest));
    GlobalFunctions::SetLayerAllChildren(copy, Layer::Preview);
    copy.Wake();
    _rotation = Quat(1, 0, 0, 0);
    // The turning is kept on the container, which outlives the copies, so each new copy needs it
    // reset.
    _renderObjectContainer->SetLocalRotation(_rotation);
}

// Movement along x turns about the y axis, and movement along y about the x axis. The new turn is
// multiplied from the left, so it goes about the fixed world axes and not the container's already
// turned ones. With a coefficient of 0.5, a delta of 10 along x gives -5 degrees about y.
void CollectionAlbumStation::OnRotateContainer(Vec3 delta) {
    const float coefficient = _settings.Album.RotationCoefficient;
    _rotation = Quat(glm::radians(Vec3(delta.y * coefficient, -delta.x * coefficient, 0)));
    Object& container = *_renderObjectContainer;
    container.SetRotation(_rotation * container.Rotation());
}

void CollectionAlbumStation::OnDestroyCollectionItem() {
    GlobalFunctions::DestroyAllChildren(*_renderObjectContainer);
    _rotation = Quat(1, 0, 0, 0);
}

// Paid into the record, which the save on leaving writes.
void CollectionAlbumStation::GetReward(CollectionTypes type, int coefficient) {
    if (type != CollectionTypes::Album) {
        return;
    }
    const SceneNames scene = GameController::CurrentScene();
    // Checked before paying and marked after it, so a second claim for the same scene pays
    // nothing.
    if (SaveSystem::Data().CollectablesAlbum.IsRewardReceived(scene)) {
        return;
    }
    // A reward of 500 claimed with a coefficient of 2 pays 1000.
    const int amount = coefficient * _settings.AlbumRewards.GetReward(scene);
    SaveSystem::Resources().AddCurrency(amount, ResourceTypes::Money);
    GlobalEventsManager::EarnSoftCurrency(amount);
    SaveSystem::Data().CollectablesAlbum.ReceiveReward(scene);
}

void CollectionAlbumStation::OnExitButtonClicked() {
    // The exchange returns the old value: the first click gets false and goes on, later ones get
    // true and stop here.
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    ExitAlbumStation();
}

void CollectionAlbumStation::ExitAlbumStation() {
    _renderCamera->SetEnabled(false);
    // Unsubscribed before the stage is emptied, so that no late event can put a copy back on it.
    _whileOpen.clear();
    OnDestroyCollectionItem();
    raised::OnExitCollectionAlbumStation.Raise();
    SaveSystem::Save(false);
    AfterReal(ExitDelay, [this] {
        FinishMiniGame(true, SoundTail);
        AfterReal(InterstitialDelay, [] {
            // Looked up when the wait is over, as there may be no ads system at all.
            if (AdsSystem* ads = AdsSystem::Instance()) {
                ads->TryToShowInterstitial(InterstitialPlacementTypes::OnExitCollectionAlbum,
                                           InterstitialLead);
            }
        });
    });
}

// The sound setting is read at each turn of a page, so a change to it counts from the next one.
// Without a sound in the settings the page turns silently.
void CollectionAlbumStationSoundSystem::OnEnable() {
    Listen(events::CollectionAlbumStationUI::OnChangePage, [this] {
        const Sound* turn = Assets::Settings<CollectionsSettings>().Album.TurnPage;
        if (turn && Settings::Sound()) {
            _source->Play(*turn);
        }
    });
}
