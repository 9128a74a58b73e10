/*
 * Builds a chest from its model, decides whether a tap may open it, and plays the opening. A tap
 * with a key enters at once, a default chest without one goes through a rewarded ad whose callback
 * leads to the same entry, and others are refused. From there the key and the place are written
 * off, the lid swings up, a delayed signal starts the loot routine, and its end closes the lid.
 * The open flag is raised on entry and lowered only by Initialize, so each filling opens once.
 */
#include "game/treasure/chests/Chest.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/treasure/containers/RewardSpill.h"

namespace raised = events::Chest;

namespace {

constexpr const char* LidPart = "lid";
constexpr float GazeMargin = 0.1f;
// The chest gives a little jolt as the lock springs.
constexpr float JoltAmount = 0.08f;
constexpr float JoltTime = 0.3f;

const char* CursorKeyOf(CollectableRarity rarity) {
    switch (rarity) {
        case CollectableRarity::Rare:
            return "Cursor_Chest_Rare";
        case CollectableRarity::Epic:
            return "Cursor_Chest_Epic";
        default:
            return "Cursor_Chest_Default";
    }
}

}  // namespace

Chest& Chest::Build(Object& place, CollectableRarity type) {
    const ChestSettings& settings = Assets::Settings<ChestSettings>();
    // A rarity beyond the list takes the last model: with two models, index 2 becomes 1.
    const ::Model& model =
        *settings.Models[std::min<size_t>(IndexOf(type), settings.Models.size() - 1)];
    Object& object = place.AddChild("Chest");
    object.SetLayer(Layer::Interactive);
    auto& chest = object.Attach<Chest>();
    // Standing on the turf.
    const Bounds extent = model.GetMesh()->Extent;
    // Lifts the body by as much as the mesh reaches below its origin: a lowest point of -0.4 at
    // scale 2 gives 0.8, which puts the bottom at height 0.
    Object& body = object.AddChild("Model", {0, -extent.Min.y * settings.Scale, 0});
    body.SetLocalScale(Vec3(settings.Scale));
    // The body is drawn without its lid, which hangs on the hinge as a part of its own. The model
    // is captured by reference, so it has to outlive both renderers.
    body.Attach<MeshRenderer>().Geometry = [&model] { return model.GetMeshWithout(LidPart); };
    Object& hinge = body.AddChild("LidHinge", settings.Hinge);
    // The two offsets cancel out while the hinge is not turned, so the closed lid lies where the
    // model has it, and turning the hinge swings it about that point.
    hinge.AddChild("Lid", -settings.Hinge).Attach<MeshRenderer>().Geometry = [&model] {
        return model.GetPart(LidPart);
    };
    chest._body = body;
    chest._lidHinge = hinge;
    const Vec3 lift = body.LocalPosition();
    // The colliders sit on the chest's object and not on the scaled body, so the mesh's bounds get
    // the same scale and lift by hand.
    const Bounds gaze{extent.Min * settings.Scale + lift, extent.Max * settings.Scale + lift};
    chest._interactionCollider = object.Attach<Collider>(
        Shape::Box(gaze.Grown(GazeMargin).Size(), gaze.Center()), Collider::Kind::Passable);
    // What stops the player is plain scenery; only the chest's own object meets the gaze.
    Object& blocker = object.AddChild("Blocker");
    blocker.SetLayer(Layer::Default);
    blocker.Attach<Collider>(Shape::Box(gaze.Size(), gaze.Center()));
    chest._outline = object.Attach<Outline>();
    chest._outline->SetColor(Colors::White);
    chest._chestType = type;
    object.Wake();
    return chest;
}

// Makes the chest ready to be opened, also after an earlier opening: the flag is lowered and the
// interaction collider, which opening turns off, is activated. The type given here decides key and
// cursor; the model stays the one that Build chose.
void Chest::Initialize(const ChestRewardSO* reward, CollectableRarity type, int number,
                       SceneNames scene) {
    _isOpen = false;
    _scene = scene;
    _chestType = type;
    _reward = reward;
    _number = number;
    ActivateInteractionCollider();
}

bool Chest::IsOpenedByAd() const {
    return _chestType == CollectableRarity::Default &&
           !SaveSystem::Data().Chests.HasKey(_chestType);
}

// The cursor names the chest; a default chest without its key shows that an ad opens it.
Prompt Chest::GetPrompt() const {
    Prompt prompt = MiniGame::GetPrompt();
    prompt.CursorText = Localize(CursorKeyOf(_chestType));
    if (IsOpenedByAd()) {
        prompt.Icon = CursorIconTypes::Ad;
        prompt.AdText = "";
    }
    return prompt;
}

// True only if a key opens the chest at once. The ad's way returns false, though the chest may
// still open later from the callback.
bool Chest::TryToEnterMiniGame() {
    if (_isOpen) {
        return false;
    }
    if (SaveSystem::Data().Chests.HasKey(_chestType)) {
        EnterMiniGameSetup();
        return true;
    }
    if (_chestType != CollectableRarity::Default) {
        raised::OnDontHaveKey.Raise();
        return false;
    }
    if (AdsSystem* ads = AdsSystem::Instance()) {
        // The chest may be gone by the time the ad ends, so the callback holds a Ref and tests it.
        ads->TryToShowRewarded(RewardedPlacementTypes::DefaultChestKey, [self = Ref(*this)] {
            if (self) {
                self->EnterMiniGameSetup();
            }
        });
    }
    return false;
}

// In place of the station's entry: no camera, no window, and the player stays in control.
void Chest::EnterMiniGameSetup() {
    // Asked again although the tap was checked, because an ad's callback comes later and may find
    // the chest already open.
    if (_isOpen) {
        return;
    }
    _isOpen = true;
    _interactionCollider->SetEnabled(false);
    DisableOutline();
    StartOpenChest();
}

// The key is used and the place freed at once, so that no load can pay the chest twice.
void Chest::StartOpenChest() {
    ChestsSaveData& chests = SaveSystem::Data().Chests;
    chests.ClearChest(_number, _scene);
    chests.UseKey(_chestType);
    Increment(SaveSystem::Data().Analytics.OpenChests);
    Tween::LocalRotate(*this, *_lidHinge, {_settings.LidSwing, 0, 0}, _settings.LidTime)
        .With(Ease::OutBack);
    Tween::Punch(*this, *_body, JoltAmount, JoltTime);
    SoundSystem::PlaySound(_settings.OpenSound);
    RewardSpill::PlayEffect(_settings.OpenFx,
                            TransformPoint(Owner().Matrix(), _settings.SpawnPoint));
    // A tween with an empty step serves as a timer here; only what follows it matters.
    Tween::Run(*this, _settings.DelayToOpenSignal, [](float) {}).OnReal().Then([this] {
        OnOpenSignal();
    });
}

void Chest::OnOpenSignal() {
    // An earlier routine is stopped first, so two never spill loot side by side.
    _loot.Stop();
    _loot = Run(SpawnLoot());
}

Routine Chest::SpawnLoot() {
    const Vec3 from = TransformPoint(Owner().Matrix(), _settings.SpawnPoint);
    const Vec3 towards = TransformPoint(Owner().Matrix(), _settings.PushForcePoint);
    const Vec3 away = towards - from;
    // If the two points coincide there is no direction, and normalizing would divide by zero; the
    // finds then get a zero direction.
    const Vec3 direction = SquaredLength(away) <= 1e-10f ? Vec3(0) : glm::normalize(away);
    const Vec2 range = _settings.SpawnRandomOffsetRange;
    // Stands in for a null reward: the loop has nothing to do and the chest goes straight on to
    // closing.
    const std::vector<ChestRewardCollectable> none;
    for (const ChestRewardCollectable& entry : _reward ? _reward->Collectables : none) {
        for (int copy = 0; copy < entry.Amount; ++copy) {
            // Spread flat over the ground, so the second number of the range goes along z, not up.
            // A range of (0.2, 0.1) moves a find by up to 0.2 along x and 0.1 along z.
            const Vec3 offset{Random::Range(-range.x, range.x), 0,
                              Random::Range(-range.y, range.y)};
            RewardSpill::SpillOne(*entry.Collectable, from + offset, direction,
                                  _settings.ForceAppliedToSpawn, true);
            // Waits after each find, the last one too: entries of 3 and 2 take five delays before
            // the lid closes.
            co_await Seconds(_settings.DelayBetweenSpawn);
        }
    }
    OnFinishSpawn();
}

// Turns the lid back to zero, where Build left it. The event goes out as the lid starts to close,
// not when it is shut.
void Chest::OnFinishSpawn() {
    Tween::LocalRotate(*this, *_lidHinge, Vec3(0), _settings.LidTime);
    SoundSystem::PlaySound(_settings.CloseSound);
    raised::OnCompleteOpenChest.Raise(_chestType, _number);
}
