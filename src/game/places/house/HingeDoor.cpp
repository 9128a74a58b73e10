/*
 * Swings a room's door on a damped spring and sells the room behind it. In each frame of an open
 * room the spring draws the leaf towards shut, the player's body pushes it aside, and the
 * resulting angle is written to the leaf; a locked door skips all of this. The station in the
 * doorway takes the price, marks the room open in the save data, then frees the door and kicks it
 * open. Both read that record at Start, so a room bought earlier begins with a free door and no
 * lock.
 */
#include "game/places/house/HingeDoor.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/events/Places.h"
#include "game/foundation/SaveSystem.h"
#include "game/foundation/Settings.h"
#include "game/places/house/HouseSettings.h"
#include "game/player/PlayerManager.h"
#include "game/services/sound/SoundSystem.h"
#include "game/widgets/Theme.h"

namespace {

// How hard the leaf springs back to shut, and how soon its swing dies away.
constexpr float Stiffness = 30;
// With these two the leaf overshoots shut before it rests: the damping ratio is 6 / (2 *
// sqrt(30)), about 0.55, and it would take 1 to stop without crossing.
constexpr float Damping = 6;
// Degrees a second: a bought room's door swings well open before it settles back.
constexpr float OpeningSpeed = 600;
// Kept between the leaf and the player, beyond the player's own width.
constexpr float Clearance = 4;
constexpr float DoorHeight = 2.15f;
constexpr float LabelHeight = 2.62f;
constexpr Vec2 LabelSize{1.1f, 0.26f};

float DegreesOf(float radians) {
    return radians / DegreesToRadians;
}

}  // namespace

HingeDoor& HingeDoor::Build(Object& hinge, const Model& leaf, float width, HouseRoomTypes room,
                            std::vector<const Sound*> clips) {
    auto& door = hinge.Attach<HingeDoor>();
    door._room = room;
    door._width = width;
    door._doorClips = std::move(clips);
    // HouseDoorStation::Build looks this child up by name to outline it, so the two names must
    // stay the same.
    door._leaf = hinge.AddChild("Leaf");
    door._leaf->Attach<MeshRenderer>(leaf);
    door._audioSource = hinge.Attach<AudioSource>();
    // The name stands over the doorway, on the side of the main room.
    const TextStyle style{.Size = LabelSize.y, .MinSize = LabelSize.y / 2, .Outline = Theme::Brown};
    // Hung from the hinge and not from the leaf, so the name stays put while the door swings.
    hinge.AddChild("Label", {width / 2, LabelHeight, -0.08f})
        .Attach<TextMesh>(Localize(std::string("RoomName_") + std::string(NameOf(room))), LabelSize,
                          style);
    return door;
}

void HingeDoor::Start() {
    if (!_doorClips.empty()) {
        _nextClip = Random::Range(0, static_cast<int>(_doorClips.size()) - 1);
    }
    SetOpen(SaveSystem::Data().House.IsRoomOpen(_room));
}

void HingeDoor::SetOpen(bool isOpen) {
    _isOpen = isOpen;
    _angle = 0;
    _speed = 0;
    _leaf->SetLocalEuler({0, 0, 0});
}

Vec3 HingeDoor::ToLocal(Vec3 point) const {
    return glm::inverse(Owner().Rotation()) * (point - Owner().Position());
}

void HingeDoor::SwingOpen() {
    const PlayerManager* player = PlayerManager::Instance();
    // Positive yaw carries the leaf towards -Z. A player at local z = -1 therefore gives a speed
    // of -600, and the leaf leaves towards +Z. Without a player the default point gives +600.
    const Vec3 local = player ? ToLocal(player->Owner().Position()) : Vec3(0, 0, 1);
    // Away from the player, into the room.
    _speed = local.z < 0 ? -OpeningSpeed : OpeningSpeed;
    Creak();
}

void HingeDoor::Update() {
    const float seconds = Time::Delta();
    // GiveWay divides by the frame's length, so a frame of zero seconds must stop here.
    if (!_isOpen || seconds == 0) {
        return;
    }
    Swing(seconds);
    _leaf->SetLocalEuler({0, _angle, 0});
    const bool isAwake = _speed != 0;
    const double now = Time::Exact(Clock::Game);
    // The speed is kept in degrees and the limit in radians: 2 radians a second is about 115
    // degrees.
    if (Settings::Sound() && isAwake && std::abs(_speed) * DegreesToRadians > ForceLimit &&
        now - _lastSoundTime > SoundDelay) {
        _lastSoundTime = now;
        Creak();
    }
}

void HingeDoor::Swing(float seconds) {
    // The new speed, not the old one, moves the angle; the old one would feed energy into the
    // swing. From shut at 600, a frame of 1/60 second gives a speed of 540 and an angle of 9.
    _speed += (-Stiffness * _angle - Damping * _speed) * seconds;
    _angle = std::clamp(_angle + _speed * seconds, -Widest, Widest);
    // The clamp returns the bound itself, so the exact comparison holds. Without the reset the
    // leaf would go on pressing against its stop.
    if (std::abs(_angle) == Widest) {
        _speed = 0;
    }
    // At rest, it sleeps.
    if (std::abs(_angle) < 0.05f && std::abs(_speed) < 0.5f) {
        // A moving leaf passes zero at speed and is still for an instant at its widest, so neither
        // test alone means rest.
        _angle = 0;
        _speed = 0;
    }
    // Comes last so that the player's body overrides the spring and can wake a leaf that has just
    // been put to rest.
    GiveWay(seconds);
}

void HingeDoor::GiveWay(float seconds) {
    const PlayerManager* player = PlayerManager::Instance();
    if (!player) {
        return;
    }
    const Vec3 local = ToLocal(player->Owner().Position());
    const float distance = glm::length(Vec2(local.x, local.z));
    if (distance > _width + CharacterBody::Radius || local.y > DoorHeight || local.y < -1) {
        return;
    }
    // The leaf lies along the hinge's right, turned by its yaw, which turns +X towards -Z.
    const float bearing = DegreesOf(std::atan2(-local.z, local.x));
    // Half the angle that the player's circle covers as seen from the hinge. At twice the radius
    // away it is asin(0.5) = 30 degrees, so 34 with the clearance. The inner bounds avoid a
    // division by zero and keep asin in its range when the hinge lies inside the circle.
    const float margin =
        DegreesOf(std::asin(std::min(1.0f, CharacterBody::Radius / std::max(distance, 0.01f)))) +
        Clearance;
    if (std::abs(_angle - bearing) >= margin) {
        return;
    }
    // The leaf leaves on the side where it already is: at 10 degrees, with the player at 20 and a
    // margin of 34, it goes to -14.
    const float pushed =
        std::clamp(_angle <= bearing ? bearing - margin : bearing + margin, -Widest, Widest);
    // Taken before the angle is overwritten. The leaf keeps the speed of the push, so it swings on
    // after the player has passed and can creak.
    _speed = (pushed - _angle) / seconds;
    _angle = pushed;
}

void HingeDoor::Creak() {
    if (_doorClips.empty()) {
        return;
    }
    _audioSource->SetVolume(Volume);
    _audioSource->Play(*_doorClips[_nextClip]);
    _nextClip = (_nextClip + 1) % _doorClips.size();
}

HouseDoorStation& HouseDoorStation::Build(Object& doorway, HingeDoor& door, float width) {
    doorway.SetLayer(Layer::Interactive);
    auto& station = doorway.Attach<HouseDoorStation>();
    station._door = door;
    // The doorway's origin is at the hinge, so the box is centred half a width along and half a
    // height up.
    const Shape opening = Shape::Box({width, DoorHeight, 0.3f}, {width / 2, DoorHeight / 2, 0});
    station._interactionCollider = doorway.Attach<Collider>(opening, Collider::Kind::Passable);
    // The solid box sits on its own child because the doorway itself is on the interactive layer.
    Object& blocker = doorway.AddChild("Blocker");
    blocker.SetLayer(Layer::Default);
    station._solidCollider = blocker.Attach<Collider>(opening);
    station._outline = door.Owner().FindNamed("Leaf")->Attach<Outline>();
    station._outline->SetMode(Outline::Mode::OutlineVisible);
    return station;
}

void HouseDoorStation::Start() {
    const HouseRoomTypes room = _door->RoomType();
    if (SaveSystem::Data().House.IsRoomOpen(room) || !_readyToBeOpened) {
        _solidCollider->SetEnabled(false);
        _interactionCollider->SetEnabled(false);
        SetEnabled(false);
        return;
    }
    _solidCollider->SetEnabled(true);
    _isActive = true;
}

PriceData HouseDoorStation::Price() const {
    return Assets::Settings<HouseSettings>().Rooms.GetPrice(_door->RoomType());
}

Prompt HouseDoorStation::GetPrompt() const {
    Prompt prompt = MiniGame::GetPrompt();
    if (_isActive && IsEnabled()) {
        prompt.PriceText = PriceTextOf(Price());
    } else {
        prompt.Action = InteractionTypes::Empty;
    }
    return prompt;
}

bool HouseDoorStation::TryToEnterMiniGame() {
    if (_isActive) {
        EnterMiniGameSetup();
    }
    return false;
}

// The room is bought where the player stands: no window opens and nothing is saved at once.
void HouseDoorStation::EnterMiniGameSetup() {
    const PriceData price = Price();
    // A failed payment returns before the record, the door or the lock has changed.
    if (!SaveSystem::Resources().TryToRemoveCurrency(price)) {
        events::HouseDoorStation::OnNotEnoughCurrency.Raise(price.CurrencyType);
        return;
    }
    const HouseRoomTypes room = _door->RoomType();
    SaveSystem::Data().House.OpenRoom(room);
    events::HouseDoorStation::OnOpenRoom.Raise(room);
    // SetOpen clears the speed, so it must come before SwingOpen sets one.
    _door->SetOpen(true);
    _door->SwingOpen();
    SoundSystem::TryToBuy();
    _isActive = false;
    _solidCollider->SetEnabled(false);
    _interactionCollider->SetEnabled(false);
    DisableOutline();
    SetEnabled(false);
    // The gaze comes back to an open door, which offers nothing.
    Ref<Component> gaze = _interactionCollider;
    // The timer runs on the door, since this station has just been disabled. The collider may be
    // gone when it fires, hence the check.
    _door->AfterReal(ColliderDelay, [gaze] {
        if (gaze) {
            gaze->SetEnabled(true);
        }
    });
}
