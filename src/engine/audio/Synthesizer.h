#pragma once

#include "engine/audio/Sound.h"

inline constexpr int SampleRate = 32000;

// Mono samples from -1 to 1. The same recipe always gives the same samples.
std::vector<float> Synthesize(const Sound& sound, float pitch = 1);
