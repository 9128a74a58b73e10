#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/model/Model.h"
#include "engine/physics/Collider.h"
#include "game/bases/MiniGame.h"

// A door between the main room and another room. While its room is locked it stays shut; once
// the room is open it swings away from whoever walks through it, springs back, and creaks now and
// then as it goes.
class HingeDoor final : public Component {
public:
    // Radians a second about the upright that make it creak, and the least time between creaks.
    static constexpr float ForceLimit = 2.0f;
    static constexpr float SoundDelay = 2.0f;
    static constexpr float Volume = 0.7f;
    // As far as it swings either way.
    static constexpr float Widest = 100;

    // The leaf hangs from `hinge` and reaches `width` along its right.
    static HingeDoor& Build(Object& hinge, const Model& leaf, float width, HouseRoomTypes room,
                            std::vector<const Sound*> clips);

    HouseRoomTypes RoomType() const { return _room; }
    bool IsOpen() const { return _isOpen; }
    // Degrees of yaw from shut.
    float Angle() const { return _angle; }
    void SetOpen(bool isOpen);
    // As when it is bought: it swings open, away from the player, and settles back.
    void SwingOpen();

private:
    void Start() override;
    void Update() override;
    void Swing(float seconds);
    // Keeps the leaf out of the player's way, and answers how fast that turned it.
    void GiveWay(float seconds);
    void Creak();
    // From the hinge, turned with it.
    Vec3 ToLocal(Vec3 point) const;

    HouseRoomTypes _room = HouseRoomTypes::Kitchen;
    Ref<Object> _leaf;
    Ref<AudioSource> _audioSource;
    std::vector<const Sound*> _doorClips;
    float _width = 1;
    float _angle = 0;
    // Degrees a second.
    float _speed = 0;
    bool _isOpen = false;
    double _lastSoundTime = -SoundDelay;
    size_t _nextClip = 0;
};

// The lock of a room's door: a tap buys the room, if the player has the price, and the door
// swings free from then on.
class HouseDoorStation final : public MiniGame {
public:
    static constexpr float ColliderDelay = 0.5f;

    HouseDoorStation() : MiniGame(MiniGames::OpenHouseRoom) {}

    // In the doorway of `door`, which is `width` wide.
    static HouseDoorStation& Build(Object& doorway, HingeDoor& door, float width);

    PriceData Price() const;
    Prompt GetPrompt() const override;
    bool TryToEnterMiniGame() override;

private:
    void Start() override;
    void EnterMiniGameSetup() override;

    Ref<HingeDoor> _door;
    Ref<Collider> _solidCollider;
    bool _readyToBeOpened = true;
    bool _isActive = false;
};
