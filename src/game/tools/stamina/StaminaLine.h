#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "game/common/OfferTypes.h"

struct SaveData;

// Everything that belongs to one of the four kinds of stamina.
struct StaminaLine {
    static const StaminaLine Energy;
    static const StaminaLine Drill;
    static const StaminaLine Hoover;
    static const StaminaLine Radar;

    float SaveData::*Value;
    Event<float>& OnChangeValue;
    Event<bool>& OnChangeStatus;
    // An ad makes it infinite for a while.
    Event<bool>& OnAdStatus;
    Event<int>& OnAdTimer;
    // A purchase makes it infinite for good.
    SpecialOfferType InfiniteOffer;
    Event<>& OnBuyInfinite;
    // Another makes it last that many times longer.
    Event<float>& OnBuyBooster;

    bool IsBoughtInfinite() const;
};
