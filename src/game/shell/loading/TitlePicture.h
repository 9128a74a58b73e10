#pragma once

#include "engine/ui/Node.h"

// Fills `parent` with the game's name over a little island that turns in the sky. Returns the stage
// on which the island is filmed, to be switched off while the picture is not shown.
Object& BuildTitlePicture(Object& scene, ui::Node& parent);
