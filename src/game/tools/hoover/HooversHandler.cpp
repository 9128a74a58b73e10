/*
 * Holds the hoover together as a set of flags, one routine and a few tweens. Events for energy,
 * ground, the on/off switch and backpack room change the flags. IsRunning combines some of them to
 * drive the animator, whose frame event goes out as OnHooverSignal, and a hoover's OnDig comes
 * back in to throw dirt. Between Activate and Deactivate the suction routine moves the hose's free
 * end and takes the find in view, while LateUpdate draws the hose to that end. Finds and dirt both
 * fly to _blowPoint, but finds are destroyed there and dirt goes back to the pool.
 */
#include "game/tools/hoover/HooversHandler.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/model/Solid.h"
#include "game/catalogue/ToolSettings.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/foundation/Settings.h"
#include "game/tools/vision/Vision.h"
#include "game/treasure/Collectable.h"

namespace raised = events::HooversHandler;

namespace {

constexpr const char* HooverAnimatorActiveState = "Active";
constexpr const char* HooverAnimationIdleName = "Hoover Idle Animation";
// Of the flight, when the gulp is heard.
constexpr float GulpShare = 0.4f;
constexpr int HoseSegments = 14;

const HooverSettings& Tuning() {
    return Assets::Settings<HooverSettings>();
}

}  // namespace

// Activate uses one model number to look up the tool line, and the bodies are built from Models in
// the same order, so the two lists must match in length. SpawnDirt picks an index into Dirt, and
// DrawHose takes a look from HoseLooks, so neither may be empty.
void HooverSettings::AfterRead(const JsonIn& in) const {
    in.Require(Models.size() == Assets::Settings<ToolLines>().Hoovers.Tools.size(),
               "there must be a model for each of the hoovers in tools.json");
    in.Require(!HoseLooks.empty(), "the hose needs a look");
    in.Require(!Dirt.empty(), "the bites need dirt to throw");
    in.Require(BlowDuration > 0, "a flight into the mouth takes some time");
}

// Any frame event of this animator is passed on, whatever it carries, so an event added to a
// hoover clip for another purpose would raise the signal too.
void HooverAnimationHandler::OnEnable() {
    Listen(_animator->OnFrameEvent, [] { events::HooverAnimationHandler::OnHooverSignal.Raise(); });
}

HooversHandler& HooversHandler::Build(Object& hands, Vision& vision) {
    Object& rig = hands.AddChild("Hoover", Tuning().Position);
    rig.SetLocalEuler(Tuning().Rotation);
    auto& hoovers = rig.Attach<HooversHandler>();
    hoovers._vision = vision;
    // Bodies start hidden and go into _tools in the order of Models, so that a model number points
    // at the right one.
    for (const Model* model : Tuning().Models) {
        Object& body = rig.AddChild(model->Name);
        body.SetActive(false);
        hoovers._tools.emplace_back(body.Attach<MeshRenderer>(*model));
    }
    hoovers._blowPoint = rig.AddChild("Mouth", Tuning().Mouth);
    hoovers._hoseSocket = rig.AddChild("HoseSocket", Tuning().HoseSocket);
    // The free end hangs from the hands and not from the rig, so the rig's own position and
    // rotation don't move it. The mouth and the socket belong to the rig and do move with it.
    hoovers._hoseEndPointParent = hands.AddChild("HoseEnd", Tuning().HoseEnd);
    Object& hose = hands.AddChild("Hose");
    hose.SetActive(false);
    hoovers._hose = hose.Attach<MeshRenderer>();
    hoovers._hose->CastsShadow = false;
    hoovers._idleLoopedSource = rig.Attach<AudioSource>();
    hoovers._animator = rig.Attach<Animator>("hoover");
    rig.Attach<HooverAnimationHandler>(*hoovers._animator);
    return hoovers;
}

void HooversHandler::OnEnable() {
    ToolHandler::OnEnable();
    Listen(events::StaminaHandler::OnChangeHooverStaminaStatus,
           &HooversHandler::OnChangeHooverStaminaStatus);
    Listen(events::TerrainDigRuntime::OnDig, &HooversHandler::OnDig);
    Listen(events::ActivateModeButton::OnOnOffStatusChanged, &HooversHandler::OnOnOffStatusChanged);
    // The suction routine reads this flag anew on each pass, so nothing needs refreshing here.
    Listen(events::BackpackHandler::OnChangeBackpackStatus,
           [this](bool hasRoom) { _backpackStatus = hasRoom; });
}

// Worked out on demand, but the animator holds a copy. Code that changes one of these flags has to
// call UpdateHooverAnimator afterwards, or the animation keeps the old answer.
bool HooversHandler::IsRunning() const {
    return _isGroundRaycasted && _isActive && _isEnoughStamina && _isEnoughHooverStamina &&
           _isActiveModeEnabled;
}

// Buried finds are never taken, nor what is used where it lies. The radar's pick-up would be taken
// without opening the radar, so it is left for the hand with the gift box that holds it, and so is
// whatever cannot be taken now.
bool HooversHandler::CanBlowUp(const Collectable& item) {
    // Trash passes without being ready to collect, but the tests after it still apply to trash as
    // well. A refusal of any kind rules the find out.
    return (item.IsReadyToCollect() || item.IsTrash()) && item.IsActive() && !item.IsLamp() &&
           !item.IsSafe() && !item.IsSpecial() && !item.IsNativeIAP() && !item.IsContainsAd() &&
           !item.IsRadar() && !item.IsRadarGift() && !item.Refusal();
}

// What is in hand stays in hand, as with the drill: a purchase must not leave the hands empty.
void HooversHandler::OnFinishLoading(SaveData& data) {
    // Set before the base runs, so that whatever it does on loading already finds the saved
    // energy.
    _isEnoughHooverStamina = data.HooverStamina > 0;
    ToolHandler::OnFinishLoading(data);
}

void HooversHandler::UpdateActiveNumber(const SaveData& data) {
    _activeToolNumber = ModelAmongTools(data.Shop.Hoovers.ChoosenModel);
}

void HooversHandler::Activate() {
    // The chosen model may have changed since the last load, and the lookups below depend on the
    // number.
    UpdateActiveNumber(SaveSystem::Data());
    ToolHandler::Activate();
    const ToolSettingsSO& config = Assets::Settings<ToolLines>().Hoovers.Tools[_activeToolNumber];
    const int level = SaveSystem::ShopData().Hoovers.GetLevelForModel(_activeToolNumber);
    raised::OnChangeActiveHoover.Raise(config.DigAt(Type(), level));
    // Bites come from a frame of the animation, so its speed also sets how often the hoover bites.
    // A level past the end of the list takes the last speed.
    _animator->Speed = ClampedAt(config.Speed, level);
    UpdateHooverAnimator();
    _hose->Owner().SetActive(true);
    UpdateLoopSoundStatus();
    _animator->Play(HooverAnimationIdleName);
    // Stopped first, so that activating twice can't leave two routines moving the hose and taking
    // finds. The free end then jumps to its resting place, or the hose would start out stretched
    // towards wherever it was when last in hand.
    _suctionRoutine.Stop();
    _hoseEndPoint = _hoseEndPointParent->Position();
    _suctionRoutine = Run(SuctionRoutine());
}

void HooversHandler::Deactivate() {
    // The base goes first because the loop sound depends on _isActive. Flights that have begun are
    // separate tweens, so stopping the routine doesn't cut them short.
    ToolHandler::Deactivate();
    UpdateLoopSoundStatus();
    _hose->Owner().SetActive(false);
    _suctionRoutine.Stop();
}

// Whether or not it is in hand, so that it starts at once when it is taken up.
void HooversHandler::OnRaycastDigSurface() {
    ToolHandler::OnRaycastDigSurface();
    UpdateHooverAnimator();
}

void HooversHandler::OnLostDigSurface() {
    ToolHandler::OnLostDigSurface();
    UpdateHooverAnimator();
}

void HooversHandler::OnChangeHooverStaminaStatus(bool status) {
    _isEnoughHooverStamina = status;
    UpdateLoopSoundStatus();
    UpdateHooverAnimator();
}

// The switch is the same button as the drill's, so it is the hoover's only while in hand.
void HooversHandler::OnOnOffStatusChanged(bool status) {
    if (!_isActive) {
        return;
    }
    _isActiveModeEnabled = status;
    UpdateLoopSoundStatus();
    UpdateHooverAnimator();
}

void HooversHandler::OnDig(HandObjectsTypes type, Vec3, Vec3 to, float) {
    // Other tools' digs arrive through the same event and must not throw dirt here.
    if (type == HandObjectsTypes::Hoover) {
        SpawnDirt(to);
    }
}

void HooversHandler::UpdateHooverAnimator() {
    _animator->Set(HooverAnimatorActiveState, IsRunning());
}

void HooversHandler::UpdateLoopSoundStatus() {
    // Looser than IsRunning: neither ground nor the general stamina counts, so the motor hums on
    // while the hoover is held up to the sky. The IsPlaying test keeps a change of status from
    // starting the loop over.
    const bool isOn =
        _isActive && _isActiveModeEnabled && Settings::Sound() && _isEnoughHooverStamina;
    if (isOn && !_idleLoopedSource->IsPlaying() && Tuning().RunningSound) {
        _idleLoopedSource->Play(*Tuning().RunningSound, true);
    } else if (!isOn) {
        _idleLoopedSource->Stop();
    }
}

// Unlike IsRunning, this needs room in the backpack but no ground in view. It leaves out _isActive
// because the routine that asks is stopped when the hoover is put away.
bool HooversHandler::IsReadyToBlowUp() const {
    return _isEnoughHooverStamina && _isEnoughStamina && _isActiveModeEnabled && _backpackStatus;
}

Routine HooversHandler::SuctionRoutine() {
    while (true) {
        // The hose follows first, whether or not there is a find to take. At most one find is
        // taken on a pass.
        FollowHose();
        Object* seen = _vision ? _vision->GetDigObject() : nullptr;
        Collectable* item = seen ? seen->Find<Collectable>() : nullptr;
        if (IsReadyToBlowUp() && item && CanBlowUp(*item)) {
            BlowUp(*item);
        }
        co_await NextFrame();
    }
}

// The free end catches up with the hands a share at a time, but never trails too far.
void HooversHandler::FollowHose() {
    const Vec3 target = _hoseEndPointParent->Position();
    // With a speed of 0.1 and a frame of 0.02 seconds the share is 0.002, so on quick moves it is
    // the limit below that pulls the end along. The clamp keeps a long frame from overshooting the
    // target.
    const float t = Clamp01(Tuning().PointFollowSpeed * Time::Delta());
    _hoseEndPoint = Lerp(_hoseEndPoint, target, t);
    const Vec3 lag = _hoseEndPoint - target;
    if (glm::length(lag) > Tuning().LongestLag) {
        // An end 0.8 behind is put back to 0.5 behind in the same direction. As long as LongestLag
        // isn't negative, normalize can't meet a zero vector here.
        _hoseEndPoint = target + glm::normalize(lag) * Tuning().LongestLag;
    }
}

void HooversHandler::LateUpdate() {
    if (_isActive) {
        DrawHose();
    }
}

// From the socket to the free end, sagging under its weight, in the hands' own space.
void HooversHandler::DrawHose() {
    // The mesh is built in the hose's local space, so world positions are brought into it. Points
    // carry a 1 to take the translation, while the direction down carries a 0 to leave it out.
    const Mat4 toHands = glm::inverse(_hose->Owner().Matrix());
    const Vec3 from = toHands * Vec4(_hoseSocket->Position(), 1);
    const Vec3 to = toHands * Vec4(_hoseEndPoint, 1);
    const Vec3 down = glm::normalize(Vec3(toHands * Vec4(Axis::Down, 0)));
    // This is the control point of a quadratic curve, which passes halfway to it: a HoseSag of
    // 0.12 puts the middle of the hose 0.06 below the straight line.
    const Vec3 middle = (from + to) / 2.0f + down * Tuning().HoseSag;
    std::vector<Vec3> path;
    // Counts to 14 inclusive, giving 15 points, so that the path begins exactly at the socket and
    // ends exactly at the free end.
    for (int step = 0; step <= HoseSegments; ++step) {
        const float t = static_cast<float>(step) / HoseSegments;
        path.push_back(Lerp(Lerp(from, middle, t), Lerp(middle, to, t), t));
    }
    // A model past the last look wears the last.
    const HoseLook look = ClampedAt(Tuning().HoseLooks, _activeToolNumber);
    // The closure owns its path, since the local vector is gone once this method returns.
    _hose->Geometry = [path = std::move(path), look] {
        return MakeStrandedTube(path, Tuning().HoseRadius, look.First, look.Second);
    };
}

void HooversHandler::BlowUp(Collectable& item) {
    // A gift is collected like the rest, but gets no gulp and no flight, and isn't destroyed here.
    item.BlowCollect();
    if (item.IsGift()) {
        return;
    }
    const float seconds = Tuning().BlowDuration;
    // With the default duration of 0.4 seconds the gulp comes after 0.16.
    AfterReal(GulpShare * seconds, [] { raised::OnHooverCollect.Raise(); });
    const Ref<Object> flying = item.Owner();
    const Ref<Object> mouth = _blowPoint;
    // Shared, because the rotation has to carry over from one tick to the next and the lambda
    // can't change its own captures.
    auto turn = std::make_shared<Quat>(flying->Rotation());
    // With the default speed this is 12 degrees about the vertical for each tick, not each second.
    const Quat spin = FromEuler({0, 2 * Tuning().BlowRotationSpeed, 0});
    Tween::Value(*this, 0, 1, seconds,
                 [flying, mouth, turn, spin](float value) {
                     if (!flying || !mouth) {
                         return;
                     }
                     // Starts from the current position and not from the first one, so the pull
                     // grows as value rises: at 0.5 the find covers half of what is left in a
                     // single tick. At 1 it is exactly at the mouth, even if the hands have moved
                     // meanwhile.
                     flying->SetPosition(Lerp(flying->Position(), mouth->Position(), value));
                     flying->SetRotation(*turn);
                     *turn = spin * *turn;
                 })
        .With(Ease::Linear)
        .Then([flying] {
            if (flying) {
                flying->Destroy();
            }
        });
    Tween::Scale(*this, *flying, Vec3(Tuning().BlowScale), seconds).With(Ease::Linear);
}

void HooversHandler::SpawnDirt(Vec3 digPoint) {
    const auto& dirt = Tuning().Dirt;
    const Model* model = dirt[Random::Range(0, static_cast<int>(dirt.size()))];
    Pool& pool = Pool::OfScene();
    Object& piece = pool.Take(model, [model](Object& made) {
        made.Name = "HooverDirt";
        made.Attach<MeshRenderer>(*model).CastsShadow = false;
    });
    // Position and scale are set here and not in the maker above, because a piece that has flown
    // before comes back shrunk to BlowScale.
    piece.SetPosition(digPoint);
    piece.SetLocalScale(Vec3(1));
    const Ref<Object> flying = piece;
    const Ref<Object> mouth = _blowPoint;
    auto turn = std::make_shared<Quat>(piece.Rotation());
    const Quat spin = FromEuler(Vec3(Tuning().BlowRotationSpeed));
    Tween::Value(*this, 0, 1, Tuning().BlowDuration,
                 [flying, mouth, turn, spin](float value) {
                     if (!flying || !mouth) {
                         return;
                     }
                     flying->SetPosition(Lerp(flying->Position(), mouth->Position(), value));
                     flying->SetRotation(*turn);
                     *turn = *turn * spin;
                     // With the default BlowScale of 0.2 the piece is at 0.6 of its size halfway
                     // through.
                     flying->SetLocalScale(Vec3(Lerp(1.0f, Tuning().BlowScale, value)));
                 })
        .With(Ease::Linear)
        .Then([flying] {
            if (flying) {
                Pool::OfScene().Return(*flying);
            }
        });
}
