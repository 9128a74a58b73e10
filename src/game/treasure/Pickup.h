#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

// An item in the world, as the player's eye and hand deal with it.
class Pickup : public Component {
public:
    struct Sight {
        std::string Name;
        // It is still in the ground, and is not one of the kinds that are used where they lie.
        bool IsUnexcavated = false;
        bool NeedsBackpack = true;
        bool IsTrash = false;
        bool ContainsAd = false;
        // Taking it costs real money; some such things name their price.
        bool IsPaid = false;
        std::optional<std::string> StorePrice;
        // The key of the text that says why it cannot be taken now, if it cannot.
        const char* RefusalKey = nullptr;
    };

    virtual Sight Look() const = 0;
    virtual bool IsReadyToCollect() const = 0;
    // A safe is opened where it lies, so it is never ready but can still be taken on.
    virtual bool CanBeCollected() const { return IsReadyToCollect(); }
    virtual void Collect() = 0;

    virtual void EnableOutline() = 0;
    virtual void DisableOutline() = 0;
};
