#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "game/bases/Outline.h"
#include "game/bases/StationSign.h"

struct Model;

// What a station in the yard is made of: what is seen of it, what stops the player, and the box
// that the player's gaze meets. The station's own object takes the gaze; all else lies below it.
struct StationBody {
    // Everything seen and everything solid, so that hiding it takes the station away.
    Ref<Object> Model;
    Ref<Object> BaseModel;
    // The look that a purchase gives it; null when it has none.
    Ref<Object> IapModel;
    Ref<Collider> Gaze;
    Ref<::Outline> Outline;

    static StationBody Build(Object& station, const ::Model& base, const ::Model* iap,
                             const StationSign& sign);

    // One look or the other.
    void ShowIapLook(bool isShown) const;
    // A station that is shown can be looked at, unless a purchase has made it needless.
    void Show(bool isShown, bool isBoughtOut) const;
};
