/*
 * Fills an unlisted skill table first, then requires at least one value.
 */
#include "game/catalogue/Boosts.h"

#include "engine/assets/JsonIn.h"

void PlayerSkillSO::AfterRead(const JsonIn& in) {
    SpreadOver(Values, ValuesRange, Count);
    in.Require(!Values.empty(), "a skill needs Values");
}
