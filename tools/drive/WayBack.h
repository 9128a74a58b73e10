#pragma once

#include <functional>
#include <string>

#include "drive/Driver.h"

// Free to walk and look, and so to walk back to the hole: no window is over the sticks.
bool IsFreeToPlay();

// A window over play offers a way out of it: a tip to dismiss, a break for an ad to go on from.
bool OffersAWayOut();

// One step out of whatever is open, as a lost player would take it: a way out is tapped (close,
// exit, no thanks ...), or, where there is none, whatever can be tapped, or a lock's dial is
// turned, since a lock is left only by solving it. `choose` picks one of that many ways. Says what
// was done.
std::string StepBack(Driver& game, const std::function<size_t(size_t count)>& choose);

// The names of every widget on the screen, for saying where a player got stuck.
std::string ShownWidgetNames();
