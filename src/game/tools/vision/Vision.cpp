/*
 * Casts rays from the camera at set intervals and turns what they meet into the prompt, the cursor
 * text and the dig target. Update runs one timer for each frequency and casts the active rays that
 * belong to it. Cast then hands a dig hit to OnDigRay and a station hit to OnStationRay, while the
 * remaining rays just move the gaze point. The dig ray must store _digPoint before the ground is
 * named, and the station path reads the dig object to settle which of the two gets the prompt.
 */
#include "game/tools/vision/Vision.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/render/GroundView.h"
#include "game/bases/MiniGame.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Player.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/tools/vision/InteractionHandler.h"
#include "game/treasure/Pickup.h"

namespace raised = events::Vision;

namespace {

// So that something pressed right against the camera is still seen.
constexpr float RayBacking = 0.33f;

// Changes the cursor text and icon but not the offered interaction, which the caller sets where it
// has to change.
void Say(std::string_view key) {
    raised::OnLookAtCollectable.Raise(CursorIconTypes::Active, Localize(key));
}

}  // namespace

Vision::Vision(InteractionHandler& interactionHandler)
    : _interactionHandler(interactionHandler),
      _visions(Assets::Settings<VisionSettings>().Visions) {
    const auto& periods = Assets::Settings<VisionSettings>().UpdateTimes;
    // Each timer starts a full period below zero, so the first ray of a frequency waits two
    // periods: at 0.5 seconds it climbs from -0.5 to 0.5, which takes one second.
    std::transform(periods.begin(), periods.end(), _updateTimers.begin(), std::negate());
}

void Vision::OnEnable() {
    // Pause leaves the Active flags of the rays alone, so Resume goes on with the same set.
    Listen(events::RopeMiniGame::OnStartRope, &Vision::Pause);
    Listen(events::RopeMiniGame::OnFinishRope, &Vision::Resume);
    // These listeners only store the state. The cursor follows when the dig object is next looked
    // at.
    Listen(events::BackpackHandler::OnChangeBackpackStatus,
           [this](bool hasRoom) { _backpackStatus = hasRoom; });
    Listen(events::StaminaHandler::OnChangeStaminaStatus,
           [this](bool isLeft) { _staminaStatus = isLeft; });
    Listen(events::StaminaHandler::OnChangeDrillStaminaStatus,
           [this](bool isLeft) { _drillStaminaStatus = isLeft; });
    Listen(events::StaminaHandler::OnChangeHooverStaminaStatus,
           [this](bool isLeft) { _hooverStaminaStatus = isLeft; });
    Listen(events::ToolHandler::OnActivateToolType,
           [this](HandObjectsTypes tool) { _tool = tool; });
}

void Vision::Enable() {
    Resume();
    // With both values equal the type does not matter: every ray is switched on.
    SetRays({}, true, true);
}

void Vision::Disable() {
    Pause();
    SetRays({}, false, false);
}

// Without a value in others, rays of other types keep their state. DisableAllExcept(Dig) passes
// true and false, which leaves just the dig rays on.
void Vision::SetRays(VisionTypes type, bool ofType, std::optional<bool> others) {
    for (VisionData& ray : _visions) {
        ray.Active = ray.Type == type ? ofType : others.value_or(ray.Active);
    }
}

void Vision::Update() {
    if (!_isActive) {
        return;
    }
    const auto& periods = Assets::Settings<VisionSettings>().UpdateTimes;
    for (size_t frequency = 0; frequency < periods.size(); ++frequency) {
        _updateTimers[frequency] += Time::Delta();
        if (_updateTimers[frequency] < periods[frequency]) {
            continue;
        }
        // Taking off the period instead of zeroing keeps the overshoot: with a period of 0.08, a
        // timer at 0.09 goes on from 0.01. After a long frame the surplus is worked off at one
        // round of casts a frame.
        _updateTimers[frequency] -= periods[frequency];
        for (const VisionData& ray : _visions) {
            if (ray.Active && IndexOf(ray.UpdateType) == frequency) {
                Cast(ray);
            }
        }
    }
}

void Vision::Cast(const VisionData& ray) {
    const Vec3 forward = Owner().Forward();
    // The length counts from this set-back origin, so a ray of length 2 reaches 1.67 in front of
    // the camera.
    const Vec3 origin = Owner().Position() - forward * RayBacking;
    const std::optional<RayHit> hit = Physics::Raycast(origin, forward, ray.Length, ray.Layer);
    Object* seen = hit ? hit->Target : nullptr;
    if (ray.Type == VisionTypes::Dig) {
        // Must come before OnDigRay, which names the ground at this point.
        _digPoint = hit ? hit->Point : origin;
        OnDigRay(seen);
    } else if (ray.Type == VisionTypes::MiniGame) {
        OnStationRay(StationInSight(origin, forward, hit));
    } else {
        // A miss puts the gaze at the far end of the ray and keeps the last normal, so there is a
        // direction to use in either case.
        _currentVisionPos = hit ? hit->Point : origin + forward * ray.Length;
        _currentVisionNormal = hit ? hit->Normal : _currentVisionNormal;
    }
}

namespace {

// What hides a station: taller and wider than a person. A post, a crate or a bush in front of one
// leaves most of it in sight.
constexpr float WallHeight = 2;
constexpr float WallWidth = 1;
// Bounds the walk in StationInSight. Once this many things are passed without a wall, the station
// counts as seen.
constexpr int MostThingsInFront = 4;

// Climbs the parents from part, so an object is also part of itself.
bool IsPartOf(const Object& part, const Object& whole) {
    for (const Object* object = &part; object; object = object->Parent()) {
        if (object == &whole) {
            return true;
        }
    }
    return false;
}

// A thing 2.5 high and 0.4 by 1.2 across is a wall; a post 3 high and 0.3 wide is not. Without a
// collider nothing counts as one.
bool IsWall(const Object& object) {
    const Collider* collider = object.Find<Collider>();
    if (!collider) {
        return false;
    }
    const Vec3 size = collider->Placed().Reach().Size();
    return size.y >= WallHeight && std::max(size.x, size.z) >= WallWidth;
}

}  // namespace

Object* Vision::StationInSight(Vec3 origin, Vec3 forward, const std::optional<RayHit>& hit) const {
    if (!hit || hit->Target->GetLayer() != Layer::Interactive) {
        return nullptr;
    }
    // A ray that starts in a collider passes out of it, so each cast goes on past the last thing.
    Vec3 from = origin;
    for (int thing = 0; thing < MostThingsInFront; ++thing) {
        // Limits the cast to the way still left, so a wall behind the station does not hide it:
        // with the station at 3 and the start at 1.01, it is 1.99 long.
        const float left = hit->Distance - glm::distance(origin, from);
        const std::optional<RayHit> between =
            Physics::Raycast(from, forward, left, LayerMask{Layer::Default});
        if (!between) {
            break;
        }
        if (IsWall(*between->Target) && !IsPartOf(*between->Target, *hit->Target)) {
            return nullptr;
        }
        // The small step keeps the next cast from meeting the same face again.
        from = between->Point + forward * 0.01f;
    }
    return hit->Target;
}

// One ground object can have several surfaces, so the name is compared as well as the object.
// Moving from one surface to another then renews the prompt.
void Vision::OnDigRay(Object* seen) {
    if (!seen) {
        LoseDigObject();
    } else if (seen != _digObject.Get() || GroundNameAt(*seen) != _groundName) {
        LookAt(*seen);
    }
}

// Reads _digPoint, so the answer holds for the object that the dig ray met last.
std::string Vision::GroundNameAt(const Object& object) const {
    const GroundView* ground =
        object.Tag == GlobalGameTags::GroundTag ? object.Find<GroundView>() : nullptr;
    return ground ? ground->Look.SurfaceAt(ground->Source.Field(), _digPoint).Name : "";
}

void Vision::OnStationRay(Object* seen) {
    // The old flag tells a station just lost from none at all. The first cast without one clears
    // the prompt, and the casts after it look at the dig object again.
    const bool hadStation = std::exchange(_hasMiniGameObject, seen != nullptr);
    _miniGameObject = seen;
    if (seen) {
        // A find lying free in sight is taken before the station it lies in or before is used.
        if (IsOnAFindToTake()) {
            return;
        }
        // A station that is not live leaves the prompt as it was.
        if (const auto* station = seen->Find<MiniGame>(); station && station->IsLive()) {
            _interactionHandler->Offer(station->GetPrompt());
        }
    } else if (hadStation) {
        _interactionHandler->SetInteractionType(InteractionTypes::Empty);
    } else if (_digObject) {
        // This is how a change of energy or of the backpack reaches the cursor.
        LookAt(*_digObject);
    }
}

// A find that cannot be collected yet does not take the prompt from a station.
bool Vision::IsOnAFindToTake() const {
    const Pickup* item = _digObject && _digObject->Tag == GlobalGameTags::CollectableTag
                             ? _digObject->Find<Pickup>()
                             : nullptr;
    return item && item->CanBeCollected();
}

void Vision::LookAt(Object& object) {
    if (object.Tag == GlobalGameTags::GroundTag) {
        LookAtGround(GroundNameAt(object));
    } else if (object.Tag != GlobalGameTags::CollectableTag) {
        LoseDigObject();
        return;
    } else if (const Pickup* item = object.Find<Pickup>(); !item || !LookAtItem(*item)) {
        // Whatever was remembered before stays so here, unlike above, where a thing that is
        // neither ground nor item clears it.
        return;
    }
    _digObject = object;
    _hasDigObject = true;
}

void Vision::LookAtGround(const std::string& name) {
    // Stored even when digging is refused below, since OnDigRay compares the next hit with it.
    _groundName = name;
    // Just the tool in hand counts: a flat drill does not stop the shovel. General stamina is
    // tested first, so its message wins when both are used up.
    const bool isDrillFlat = _tool == HandObjectsTypes::Drill && !_drillStaminaStatus;
    const bool isHooverFull = _tool == HandObjectsTypes::Hoover && !_hooverStaminaStatus;
    if (!_staminaStatus) {
        // Digging is what the ground offers, drawn as a button that cannot be pressed, and not
        // what was offered for the last thing looked at, which a tap here would not reach.
        _interactionHandler->SetInteractionType(InteractionTypes::Dig);
        Say("Cursor_CantDigStamina");
        raised::OnStartLookAtGroundWithEmptyStamina.Raise();
    } else if (isDrillFlat || isHooverFull) {
        _interactionHandler->SetInteractionType(InteractionTypes::Empty);
        Say(isDrillFlat ? "Cursor_CantDigDrillStamina" : "Cursor_CantDigHooverStamina");
    } else {
        raised::OnStartLookAtGround.Raise();
        _interactionHandler->Offer({.Action = InteractionTypes::Dig,
                                    .CursorText = Localize(name.empty() ? "Cursor_Earth" : name)});
    }
}

// A refused item still returns true. It is remembered, so OnStationRay can look at it again after
// the backpack has been emptied.
bool Vision::LookAtItem(const Pickup& item) {
    const Pickup::Sight sight = item.Look();
    if (sight.IsUnexcavated) {
        Say("Collectable_Unexcavated");
        return false;
    }
    // A full backpack goes before the item's own refusal, but just for items that need the room.
    const char* refusal =
        sight.NeedsBackpack && !_backpackStatus ? "Collectable_FullBackpack" : sight.RefusalKey;
    if (refusal) {
        _interactionHandler->SetInteractionType(InteractionTypes::Empty);
        Say(refusal);
        return true;
    }
    // Just come free, it tumbles for a moment before it can be taken: a tap then would do nothing.
    if (!item.CanBeCollected()) {
        _interactionHandler->SetInteractionType(InteractionTypes::Empty);
    } else if (!sight.IsTrash) {
        _interactionHandler->Offer(
            {.Action = InteractionTypes::Collect,
             .PriceText = sight.StorePrice,
             .AdText = sight.ContainsAd ? std::optional<std::string>("") : std::nullopt});
    }
    // The price wins over the advertisement when an item has both.
    const CursorIconTypes icon = sight.IsPaid       ? CursorIconTypes::IAP
                                 : sight.ContainsAd ? CursorIconTypes::Ad
                                                    : CursorIconTypes::Active;
    raised::OnLookAtCollectable.Raise(icon, sight.Name);
    return true;
}

// Can be called on each empty cast: the exchange lets the event and the cleared prompt go out once
// for each loss.
void Vision::LoseDigObject() {
    _digObject = nullptr;
    if (std::exchange(_hasDigObject, false)) {
        raised::OnStopLookAtGround.Raise();
        _interactionHandler->SetInteractionType(InteractionTypes::Empty);
    }
}
