/*
 * Declares the card that ChangeLocationUI creates through Build and fills through Initialize,
 * again after each change worth showing.
 */
#pragma once

#include "engine/ui/Controls.h"
#include "game/catalogue/LocationSettings.h"

class BuyButton;

// One card of the travel window: a location, what opening it costs, or the way there.
class LocationPanel final : public Component {
public:
    static constexpr Vec2 Size{390, 660};

    static LocationPanel& Build(ui::Node& parent);

    void Initialize(const LocationSettingsSO& location);
    const LocationSettingsSO* Location() const { return _location; }

private:
    void OnEnable() override;

    Ref<ui::Text> _name;
    Ref<ui::Text> _desc;
    Ref<ui::Image> _icon;
    Ref<ui::Panel> _choosenMark;
    Ref<ui::Text> _choosenText;
    Ref<BuyButton> _buyButton;
    Ref<ui::Button> _transferButton;
    Ref<ui::Text> _transferButtonText;
    Ref<ui::Panel> _lock;
    Ref<ui::Text> _lockText;

    // Not owned, and null until the first Initialize.
    const LocationSettingsSO* _location = nullptr;
    PriceData _actualPrice;
    // Once set, Initialize may still hide buttons but no longer shows them.
    bool _hasActiveTransfer = false;
};
