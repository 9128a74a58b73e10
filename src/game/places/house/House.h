#pragma once

#include "game/places/house/Door.h"
#include "game/places/house/HouseDecorHandler.h"

// The player's house. Its inside exists only from the moment the player opens the front door from
// outside until the door has shut behind the player on the way out.
class House final : public Component {
public:
    // At the house's spot; its front door faces the spot's back.
    static House& Build(Object& spot);

    bool HasInterior() const { return _interior.Get() != nullptr; }

private:
    void OnEnable() override;
    void MakeInterior();
    void RemoveInterior();

    Ref<Door> _door;
    Ref<HouseDecorHandler> _interior;
};

// Switches the yard off while the player is inside behind a shut door, where none of it can be
// seen, and on again as soon as the player opens the door to go out.
class HouseOutsideHandler final : public Component {
public:
    explicit HouseOutsideHandler(std::vector<Ref<Object>> outsideObjects)
        : _outsideObjects(std::move(outsideObjects)) {}

private:
    void OnEnable() override;
    void ShowOutside(bool isShown);

    std::vector<Ref<Object>> _outsideObjects;
};
