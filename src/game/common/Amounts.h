#pragma once

#include <string>
#include <string_view>

// The one way an amount is written for the player: money, gems and weight, grouped and signed as
// the language of the game writes numbers. Each has a form for a named language, and one for the
// language the game is in.
namespace Amounts {

std::string Number(long long amount, std::string_view language);
std::string Money(long long amount, std::string_view language);
// A weight in kilograms; under one, in grams.
std::string Weight(float kilograms, std::string_view language);

std::string Number(long long amount);
std::string Money(long long amount);
// Gems stand beside their own picture, so they are a bare number.
std::string Gems(long long amount);
std::string Weight(float kilograms);

}  // namespace Amounts
