#pragma once

#include "game/common/routines/Fading.h"

// A bar that fills while something takes time to pick up.
class PickupView final : public Component {
public:
    explicit PickupView(ui::Panel& filler) : _pickupFiller(filler) {}

    void StartPickupFiller(float timer) {
        OnBreakPickup();
        _fill = Run(ZDRLibrary::SmoothFillerAmount(*_pickupFiller, 0, 1, timer));
    }

    void OnBreakPickup() {
        _fill.Stop();
        _pickupFiller->SetFillAmount(0);
    }

private:
    Ref<ui::Panel> _pickupFiller;
    TaskHandle _fill;
};
