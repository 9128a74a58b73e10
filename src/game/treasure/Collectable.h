#pragma once

#include <functional>

#include "engine/audio/Sound.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/bases/Outline.h"
#include "game/catalogue/CollectableSO.h"
#include "game/common/PlayerTypes.h"
#include "game/treasure/Pickup.h"

// What every find shares: how it comes free, falls, is picked up and pays. Distances called
// squared are compared with the square of the distance.
struct CollectableSettingsSO {
    static constexpr const char* AssetFile = "tuning/collectable.json";

    // What the rays of the freeing test meet.
    ::LayerMask LayerMask{Layer::Default, Layer::Ground};
    Vec3 PushForce{0, 0.05f, 0};
    float TorqueForce = 1;
    float DelayToReadyToCollect = 0.5f;
    float UnscaleDuration = 0.3f;
    float DistanceToCheckAsFallingDown = 10;
    float CooldownToCheckAsFallingDown = 3;
    float DelayToCheckDig = 0.2f;
    float DistanceToCheckDig = 15;
    float DelayToCheckExplode = 0.4f;
    // Per unit of a blast's factor.
    float DistanceToCheckExplode = 15;
    // Kilograms a unit of weight.
    float Mass = 0.6f;
    // Seconds of real time that freed rubbish lies about, and then shrinks away in.
    float TrashDeactivateDelay = 8;
    float TrashUnscaleDuration = 0.5f;
    // The chime of a pick-up, by rarity: it rises with the rarity.
    std::vector<const Sound*> CollectSounds;
    const ParticleEffect* CollectFx = nullptr;
};
FIELDS(CollectableSettingsSO, LayerMask, PushForce, TorqueForce, DelayToReadyToCollect,
       UnscaleDuration, DistanceToCheckAsFallingDown, CooldownToCheckAsFallingDown, DelayToCheckDig,
       DistanceToCheckDig, DelayToCheckExplode, DistanceToCheckExplode, Mass, TrashDeactivateDelay,
       TrashUnscaleDuration, CollectSounds, CollectFx);

// A find in the world: buried, freed by a dig close to it, falling, ready, and picked up by hand or
// by the hoover. Kinds of find change single steps.
class Collectable : public Pickup {
public:
    // Buried, under `parent`, as the definition's kind.
    static Collectable& Create(Object& parent, const CollectableSO& item);
    // The same, with the component of a kind that lives above the finds.
    static Collectable& Create(Object& parent, const CollectableSO& item,
                               const std::function<Collectable&(Object&)>& attachKind);

    explicit Collectable(const CollectableSO& item);

    // Three whole numbers of degrees from 0 to 359, as every find is turned where it is placed.
    static Vec3 RandomTurn();

    Sight Look() const override;
    bool IsReadyToCollect() const override { return _isReadyToCollect; }
    virtual bool IsTrash() const { return _item.Type == CollectableTypes::Trash; }
    virtual bool IsHouseTrash() const { return _item.Type == CollectableTypes::HouseTrash; }
    virtual bool IsSpecial() const { return _item.Type == CollectableTypes::SpecialOffer; }
    virtual bool IsNativeIAP() const { return _item.Type == CollectableTypes::NativeIAP; }
    virtual bool IsLamp() const { return false; }
    virtual bool IsContainsAd() const { return false; }
    // A gift box that the radar led to, which offers nothing more after it opens.
    virtual bool IsRadarGift() const { return false; }
    bool IsGift() const { return _item.Type == CollectableTypes::GiftBox; }
    bool IsSafe() const { return _item.Type == CollectableTypes::Safe; }
    bool IsBone() const { return _item.Type == CollectableTypes::Bone; }
    bool IsRadar() const { return _item.Type == CollectableTypes::Radar; }
    bool IsActive() const { return _isActive; }
    // The key of the text that says why it cannot be taken now; null when it can.
    virtual const char* Refusal() const { return nullptr; }
    // As a save keeps it.
    virtual bool IsStoredActive() const { return _isActive; }
    const CollectableSO& Item() const { return _item; }
    // What is drawn of it, which shrinks and grows apart from its body.
    Object& Container() const { return *_container; }
    const Sound* CollectSound() const;

    void EnableOutline() override;
    void DisableOutline() override;
    virtual std::string GetCollectableName() const { return _item.GetLocalizedName(); }
    // `isLoaded`: restored from a save or thrown out ready, so it is ready at once, unpushed.
    virtual void EnablePhysic(bool isLoaded);
    void Collect() override;
    // The hoover animates the item itself.
    virtual void BlowCollect();

    void SetStatus(bool status) { status ? Activate() : Deactivate(); }
    void Activate();
    void Deactivate();
    void SetReadyToCollect() { _isReadyToCollect = true; }
    void EnableCollider();
    void DisableCollider();
    void EnableRigidbody();
    void DisableRigidbody();
    bool IsKinematic() const { return _rb->IsKinematic(); }
    void AddForce(Vec3 force);
    // Sets it moving, as a kick would.
    void Nudge(Vec3 velocity) { _rb->SetVelocity(velocity); }
    void AddTorque(Vec3 force);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    virtual void DelayedDeactivate();
    virtual void OnCollectEvent();
    virtual void CollectAnimation();
    virtual void AddToResources();

    void ShowFX();
    // What taking it by hand and by the hoover share; only the hand shrinks it.
    void TakeOut(bool byHand);
    void CheckIsFalling();
    // Out of the ground, it is no longer for the radar to show.
    void DisableRadarPass();

    const CollectableSO& _item;
    const CollectableSettingsSO& _settings;
    Ref<Object> _container;
    Ref<Collider> _collider;
    Ref<RigidBody> _rb;
    Ref<Outline> _outline;
    Vec3 _defaultContainerScale{0};
    float _enablePhysicPositionY = 0;
    bool _isActive = true;
    bool _isReadyToCollect = false;

private:
    void OnDig(HandObjectsTypes type, Vec3 visionPoint, Vec3 digPoint, float size);
    void CheckDiggedConditions(Vec3 digPoint);
    bool IsClearOfGround() const;
    bool IsRaycastDown() const;
    bool IsRaycastToDigPointDontCollideGround(Vec3 digPoint) const;
    void TryToInitializeDefaultScale();
};

// A net far below the plot for finds that fall out of the world: a ready one is given to the
// player, any other is taken out of play.
class CollectablesSafetyTeleport final : public Component {
public:
    static void Build(Object& scene, const Bounds& volume);

private:
    void OnEnable() override;

    Ref<Trigger> _volume;
};
