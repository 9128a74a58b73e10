#include "engine/render/GroundView.h"

#include "engine/assets/JsonIn.h"

void GroundLook::AfterRead(const JsonIn& in) const {
    in.Require(!Strata.empty(), "a ground needs Strata");
}
